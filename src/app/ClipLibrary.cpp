/*
 * Makes the clips and registers the library with the current world context, withdrawing it on
 * destruction; lookup is a linear scan for the exact name.
 */
#include "app/ClipLibrary.h"

namespace app {

ClipLibrary::ClipLibrary(engine::ClipSamples samples) : _clips(engine::MakeClips(samples)) {
    engine::WorldContext::Current().Install<const ClipLibrary>(this);
}

ClipLibrary::~ClipLibrary() { engine::WorldContext::Uninstall<const ClipLibrary>(this); }

const engine::AudioClip* ClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

} // namespace app
