/*
 * Registers the roster component under the name given here; the asset registry is not used.
 */
#include "roster/RosterTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "roster/AssistantsContainer.h"

void RegisterRosterTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    c.Register<AssistantsContainer>("AssistantsContainer");
}
