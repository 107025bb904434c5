/*
 * Ties each component type to the string that level data must use for it; the asset registry is
 * accepted but left alone, as nothing here registers an asset.
 */
#include "platform/navigation/NavigationTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"

void RegisterNavigationTypes(engine::ComponentRegistry& c, engine::AssetRegistry&) {
    using namespace engine;
    c.Register<NavAgent>("NavAgent");
    c.Register<NavObstacle>("NavObstacle");
    c.Register<NavSurface>("NavSurface");
    c.Register<NavStatic>("NavStatic");
}
