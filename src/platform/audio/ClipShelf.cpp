/*
 * Publishes a fixed list of clips through the world context and finds them by linear name search.
 */
#include "platform/audio/ClipShelf.h"

#include "platform/base/WorldContext.h"

namespace engine {

ClipShelf::ClipShelf(std::vector<std::unique_ptr<AudioClip>> clips) : _clips(std::move(clips)) {
    WorldContext::Current().Install<const ClipShelf>(this);
}

ClipShelf::~ClipShelf() { WorldContext::Uninstall<const ClipShelf>(this); }

const AudioClip* ClipShelf::Find(std::string_view name) const {
    // The first match wins, so of two clips sharing a name the earlier is returned.
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

const ClipShelf* ClipShelf::Current() { return WorldContext::Current().Installed<const ClipShelf>(); }

} // namespace engine
