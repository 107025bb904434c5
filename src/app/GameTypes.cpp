/*
 * Fills the component and asset registries with the types of the libraries in this build, one
 * Register call per library. The engine's libraries and the core, stacks, player and levels ones
 * are always registered; the others depend on a BRIND_WITH_ macro. Each macro guards both an
 * include above and a call below, and the two must agree, since the call needs the declaration.
 */
#include "app/GameTypes.h"

#include "core/CoreTypes.h"
#include "levels/LevelsTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "player/PlayerTypes.h"
#include "stacks/StacksTypes.h"

// CMake defines BRIND_WITH_<LIBRARY> for each game library that is part of this build.
#if defined(BRIND_WITH_MONEY)
#include "money/MoneyTypes.h"
#endif
#if defined(BRIND_WITH_UNLOCKING)
#include "unlocking/UnlockingTypes.h"
#endif
#if defined(BRIND_WITH_PRODUCTION)
#include "production/ProductionTypes.h"
#endif
#if defined(BRIND_WITH_PRESENTATION)
#include "presentation/PresentationTypes.h"
#endif
#if defined(BRIND_WITH_CUSTOMERS)
#include "customers/CustomersTypes.h"
#endif
#if defined(BRIND_WITH_AI)
#include "ai/AiTypes.h"
#endif
#if defined(BRIND_WITH_GRAVEYARD)
#include "graveyard/GraveyardTypes.h"
#endif

namespace app {

// Game's constructor runs this right after creating its Resources, so the types are known before
// Boot loads the first scene. A new library's call belongs after those of the libraries it depends
// on.
void RegisterGameTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    // Engine types first, then the game's, in the order the libraries depend on each other.
    RegisterUiTypes(components, assets);
    RegisterAnimTypes(components, assets);
    RegisterCameraTypes(components, assets);
    RegisterAudioTypes(components, assets);
    RegisterRenderTypes(components, assets);
    RegisterPhysicsTypes(components, assets);
    RegisterNavigationTypes(components, assets);
    // The game's own libraries start here; these four have no guard.
    RegisterCoreTypes(components, assets);
    RegisterStacksTypes(components, assets);
    RegisterPlayerTypes(components, assets);
    RegisterLevelsTypes(components, assets);
#if defined(BRIND_WITH_MONEY)
    // Where the macro is undefined the call vanishes before compilation, so a build with money but
    // without AI registers the money types and skips RegisterAiTypes.
    RegisterMoneyTypes(components, assets);
#endif
#if defined(BRIND_WITH_UNLOCKING)
    RegisterUnlockingTypes(components, assets);
#endif
#if defined(BRIND_WITH_PRODUCTION)
    RegisterProductionTypes(components, assets);
#endif
#if defined(BRIND_WITH_PRESENTATION)
    RegisterPresentationTypes(components, assets);
#endif
#if defined(BRIND_WITH_CUSTOMERS)
    RegisterCustomersTypes(components, assets);
#endif
#if defined(BRIND_WITH_AI)
    RegisterAiTypes(components, assets);
#endif
#if defined(BRIND_WITH_GRAVEYARD)
    RegisterGraveyardTypes(components, assets);
#endif
}

} // namespace app
