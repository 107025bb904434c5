#pragma once
// A border between locations: the player's tracker crossing it into this side is told the location
// it is now in. Crossing a border of the location the player is already in changes nothing, so two
// borders in a row (a fence with two gaps) raise one EnteredLocation.

#include "core/Trigger.h"
#include "player/Location.h"
#include "player/PlayerCurrentLocation.h"

namespace engine {
class Fields;
}

class LocationTransitionTrigger : public Trigger<PlayerCurrentLocation> {
public:
    ::Location location() const { return _location; }
    void SetLocation(::Location location) { _location = location; }

    void Reflect(engine::Fields& f);

protected:
    void OnEnter(PlayerCurrentLocation* tracker) override;

private:
    ::Location _location = ::Location::Shop; // the location on this side of the border
};
