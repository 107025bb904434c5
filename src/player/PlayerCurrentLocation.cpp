/*
 * Holds the current location and announces each transit; a refused one throws before anything
 * changes.
 */
#include "player/PlayerCurrentLocation.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

void PlayerCurrentLocation::Transit(::Location targetLocation) {
    if (!CanTransit(targetLocation)) throw engine::InvalidOperationException("Location transition");
    _location = targetLocation;
    // Raised after the store, so listeners that call Location() get the new value.
    EnteredLocation.Raise(targetLocation);
}

void PlayerCurrentLocation::Reflect(engine::Fields& f) { f("_location", _location); }
