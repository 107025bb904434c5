/*
 * Registers the level components in one place: loading, saving, doors, location borders and
 * entrances, unlock buttons and navigation helpers. The function only adds entries to the registry
 * it is given and creates no component.
 */
#include "levels/LevelsTypes.h"

#include "levels/DoorOpener.h"
#include "levels/DoorZone.h"
#include "levels/LevelLoader.h"
#include "levels/LevelLoadingScreen.h"
#include "levels/LevelSave.h"
#include "levels/LocationTransition.h"
#include "levels/LocationTransitionTrigger.h"
#include "levels/NavMeshObstacleSetup.h"
#include "levels/UnlockButtonRaycast.h"
#include "levels/UnlockWorldSpaceButton.h"
#include "levels/WalkableArea.h"
#include "levels/WayBarrier.h"
#include "platform/data/ComponentRegistry.h"

void RegisterLevelsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    // The text must match what level data holds, letter for letter; a class can be renamed as long
    // as its string stays.
    components.Register<LevelLoader>("LevelLoader");
    components.Register<LevelLoadingScreen>("LevelLoadingScreen");
    components.Register<LevelSave>("LevelSave");
    // The Trigger template that this type and DoorZone derive from gets no entry here; only the
    // finished component types do.
    components.Register<LocationTransitionTrigger>("LocationTransitionTrigger");
    components.Register<LocationTransition>("LocationTransition");
    components.Register<UnlockWorldSpaceButton>("UnlockWorldSpaceButton");
    components.Register<UnlockButtonRaycast>("UnlockButtonRaycast");
    components.Register<DoorOpener>("DoorOpener");
    components.Register<DoorZone>("DoorZone");
    components.Register<NavMeshObstacleSetup>("NavMeshObstacleSetup");
    components.Register<WayBarrier>("WayBarrier");
    components.Register<WalkableArea>("WalkableArea");
}
