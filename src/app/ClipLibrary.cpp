#include "app/ClipLibrary.h"

namespace app {

ClipLibrary::ClipLibrary(engine::ClipSamples samples) : _clips(engine::MakeClips(samples)) { s_current = this; }

ClipLibrary::~ClipLibrary() {
    if (s_current == this) s_current = nullptr;
}

const engine::AudioClip* ClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

} // namespace app
