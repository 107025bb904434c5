#include "app/GameTypes.h"

#include "platform/data/ComponentRegistry.h"

// CMake defines BRIND_WITH_<LIBRARY> for each game library that is part of this build.
#if defined(BRIND_WITH_CORE)
#include "core/CoreTypes.h"
#endif
#if defined(BRIND_WITH_STACKS)
#include "stacks/StacksTypes.h"
#endif
#if defined(BRIND_WITH_PLAYER)
#include "player/PlayerTypes.h"
#endif
#if defined(BRIND_WITH_LEVELS)
#include "levels/LevelsTypes.h"
#endif
#if defined(BRIND_WITH_UI)
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#endif

namespace app {

void RegisterGameTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
#if defined(BRIND_WITH_CORE)
    RegisterCoreTypes(components, assets);
#endif
#if defined(BRIND_WITH_STACKS)
    RegisterStacksTypes(components, assets);
#endif
#if defined(BRIND_WITH_PLAYER)
    RegisterPlayerTypes(components, assets);
#endif
#if defined(BRIND_WITH_LEVELS)
    RegisterLevelsTypes(components, assets);
#endif
#if defined(BRIND_WITH_UI)
    // The interface library has no registration function of its own yet; the loading screen is
    // made of these. Skipped for any name already taken, so its own one can simply come first.
    if (!components.Find("Canvas")) components.Register<engine::ui::Canvas>("Canvas");
    if (!components.Find("Rect")) components.Register<engine::ui::Rect>("Rect");
    if (!components.Find("Text")) components.Register<engine::ui::Text>("Text");
    if (!components.Find("Image")) components.Register<engine::ui::Image>("Image");
#endif
}

} // namespace app
