#pragma once
// The game's sounds by name ("Coin", "PickUp", "Music", ...; see SynthClips.h), made once at
// start-up and kept for the whole run, since sources hold their clips by pointer. Only a game that
// is heard synthesises the samples; a silent one (headless, no device) gets silent clips of the
// same lengths, which is all the sources time their sounds by.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/openal/SynthClips.h"
#include "platform/base/WorldContext.h"

namespace app {

class ClipLibrary {
public:
    explicit ClipLibrary(engine::ClipSamples samples = engine::ClipSamples::Synthesised);
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Null for a name that is not one of the game's sounds.
    const engine::AudioClip* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<engine::AudioClip>>& clips() const { return _clips; }

    // The library of the current game (made in its world); null before one is made and after it
    // is gone.
    static const ClipLibrary* Current() { return engine::WorldContext::Current().Installed<const ClipLibrary>(); }

private:
    std::vector<std::unique_ptr<engine::AudioClip>> _clips;
};

} // namespace app
