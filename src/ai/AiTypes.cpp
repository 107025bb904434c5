/*
 * Ties the names that data uses for the character state machine's components to their C++ types; a
 * string changed here no longer matches data that still uses the old name.
 */
#include "ai/AiTypes.h"

#include "ai/AICharacter.h"
#include "ai/AIMovement.h"
#include "ai/AvoidancePrioritySettings.h"
#include "ai/State.h"
#include "ai/Transition.h"
#include "platform/data/ComponentRegistry.h"

void RegisterAiTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    // Abstract: named by references ("@Customer/States:State"), never made from data.
    components.Register<State>("State");
    components.Register<Transition>("Transition");
    components.Register<AICharacter>("AICharacter");
    components.Register<AIMovement>("AIMovement");
    components.Register<AvoidancePrioritySettings>("AvoidancePrioritySettings");
}
