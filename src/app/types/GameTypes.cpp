/*
 * Fills the two registries it is given by calling the registration function of one engine or game
 * library after another, then adds the app's own pause menu. A library new to the game needs its
 * call here before level data can name its types.
 */
#include "app/types/GameTypes.h"

#include "app/pause/PauseMenu.h"
#include "ai/AiTypes.h"
#include "analytics/AnalyticsTypes.h"
#include "assistants/AssistantsTypes.h"
#include "core/CoreTypes.h"
#include "customers/CustomersTypes.h"
#include "feedback/FeedbackTypes.h"
#include "graveyard/GraveyardTypes.h"
#include "levels/LevelsTypes.h"
#include "money/MoneyTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/rendermodel/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "player/PlayerTypes.h"
#include "presentation/PointerTypes.h"
#include "presentation/PresentationTypes.h"
#include "production/ProductionTypes.h"
#include "roster/RosterTypes.h"
#include "shop/ShopTypes.h"
#include "stacks/StacksTypes.h"
#include "tutorial/TutorialTypes.h"
#include "unlocking/UnlockingTypes.h"

namespace app {

// The calls below are unqualified: lookup from app reaches functions in the global namespace, and
// the engine arguments bring in those declared in engine as well.
void RegisterGameTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    // Engine types first, then the game's, in the order the libraries depend on each other.
    RegisterUiTypes(components, assets);
    RegisterAnimTypes(components, assets);
    RegisterCameraTypes(components, assets);
    RegisterAudioTypes(components, assets);
    RegisterRenderTypes(components, assets);
    RegisterPhysicsTypes(components, assets);
    RegisterNavigationTypes(components, assets);
    // The game's own libraries start here. A new engine library belongs above this line, and a new
    // game library after the ones it depends on.
    RegisterCoreTypes(components, assets);
    RegisterStacksTypes(components, assets);
    RegisterPlayerTypes(components, assets);
    RegisterLevelsTypes(components, assets);
    RegisterMoneyTypes(components, assets);
    RegisterUnlockingTypes(components, assets);
    RegisterProductionTypes(components, assets);
    RegisterPresentationTypes(components, assets);
    RegisterFeedbackTypes(components, assets);
    RegisterAnalyticsTypes(components, assets);
    RegisterPointerTypes(components, assets);
    RegisterCustomersTypes(components, assets);
    RegisterAiTypes(components, assets);
    RegisterGraveyardTypes(components, assets);
    RegisterAssistantsTypes(components, assets);
    RegisterShopTypes(components, assets);
    RegisterRosterTypes(components, assets);
    RegisterTutorialTypes(components, assets);
    // The pause menu is part of app rather than of a library called above, so it is registered
    // directly. The string is the name level data uses for it and must change together with that
    // data.
    components.Register<PauseMenu>("PauseMenu");
}

} // namespace app
