#pragma once
// The game's sounds by name, kept for the whole run (sources hold their clips by pointer). Level
// data names clips ("Coin", "PickUp", "Music"); components look them up here. Made current in the
// current world on construction and uninstalled when it goes.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class ClipShelf {
public:
    explicit ClipShelf(std::vector<std::unique_ptr<AudioClip>> clips);
    virtual ~ClipShelf();
    ClipShelf(const ClipShelf&) = delete;
    ClipShelf& operator=(const ClipShelf&) = delete;

    // Null for a name that is not one of the clips.
    const AudioClip* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioClip>>& clips() const { return _clips; }

    // The current world's shelf; null when none was made.
    static const ClipShelf* Current();

private:
    std::vector<std::unique_ptr<AudioClip>> _clips;
};

} // namespace engine
