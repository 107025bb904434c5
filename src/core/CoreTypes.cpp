#include "core/CoreTypes.h"

#include "core/GUIDObject.h"
#include "core/GlobalSettings.h"
#include "core/LockedGameObject.h"
#include "core/Progress.h"
#include "platform/data/ComponentRegistry.h"

void RegisterCoreTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    components.Register<GlobalSettings>("GlobalSettings");
    components.Register<GUIDObject>("GUIDObject");
    components.Register<LockedGameObject>("LockedGameObject");

    // Abstract: named by fields and messages ("expected a Progress"), never made from data.
    assets.Register<Progress>("Progress");
    assets.Register<IntProgress>("IntProgress");
    assets.Register<ListProgress>("ListProgress");
}
