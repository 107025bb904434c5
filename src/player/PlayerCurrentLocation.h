#pragma once
// Which location the player is in. Borders between locations call Transit when the player crosses
// them; containers, the location sterilizer and analytics listen to EnteredLocation.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "player/Location.h"

namespace engine {
class Fields;
}

class PlayerCurrentLocation : public engine::Component {
public:
    // The start location is level data; code-built fixtures pass it here.
    explicit PlayerCurrentLocation(::Location start = ::Location::Shop) : _location(start) {}

    engine::Event<::Location> EnteredLocation;

    ::Location Location() const { return _location; }

    bool CanTransit(::Location targetLocation) const { return targetLocation != _location; }
    // Ask CanTransit first: a transit to the current location is a caller's bug and throws
    // InvalidOperationException("Location transition").
    void Transit(::Location targetLocation);

    void Reflect(engine::Fields& f);

private:
    ::Location _location;
};
