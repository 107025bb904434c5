/*
 * Passes its own location to a tracker that enters, calling Transit only when the tracker's
 * CanTransit agrees.
 */
#include "levels/LocationTransitionTrigger.h"

#include "platform/data/Fields.h"

void LocationTransitionTrigger::OnEnter(PlayerCurrentLocation* tracker) {
    if (tracker->CanTransit(_location)) tracker->Transit(_location);
}

void LocationTransitionTrigger::Reflect(engine::Fields& f) {
    Trigger<PlayerCurrentLocation>::Reflect(f);
    f("_location", _location);
}
