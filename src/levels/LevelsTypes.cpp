#include "levels/LevelsTypes.h"

#include "levels/LevelLoader.h"
#include "levels/LevelLoadingScreen.h"
#include "levels/LevelSave.h"
#include "platform/data/ComponentRegistry.h"

void RegisterLevelsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<LevelLoader>("LevelLoader");
    components.Register<LevelLoadingScreen>("LevelLoadingScreen");
    components.Register<LevelSave>("LevelSave");
}
