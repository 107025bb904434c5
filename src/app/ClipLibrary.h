#pragma once
// The game's sounds by name ("Coin", "PickUp", "Music", ...; see SynthClips.h), made once at
// start-up and kept for the whole run: the shelf level data's sounds are looked up on. Only a game
// that is heard synthesises the samples; a silent one (headless, no device) gets silent clips of
// the same lengths, which is all the sources time their sounds by.

#include "platform/audio/ClipShelf.h"
#include "platform/audio/openal/SynthClips.h"
#include "platform/base/WorldContext.h"

namespace app {

class ClipLibrary final : public engine::ClipShelf {
public:
    explicit ClipLibrary(engine::ClipSamples samples = engine::ClipSamples::Synthesised);
    ~ClipLibrary() override;

    // The library of the current game (made in its world); null before one is made and after it
    // is gone.
    static const ClipLibrary* Current() { return engine::WorldContext::Current().Installed<const ClipLibrary>(); }
};

} // namespace app
