#include "app/ClipLibrary.h"

#include "platform/audio/openal/SynthClips.h"

namespace app {

ClipLibrary::ClipLibrary() : _clips(engine::SynthesiseClips()) { s_current = this; }

ClipLibrary::~ClipLibrary() {
    if (s_current == this) s_current = nullptr;
}

const engine::AudioClip* ClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

} // namespace app
