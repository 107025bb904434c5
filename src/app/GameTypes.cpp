#include "app/GameTypes.h"

#include "platform/data/ComponentRegistry.h"

// CMake defines BRIND_WITH_<LIBRARY> for each game library that is part of this build.
#if defined(BRIND_WITH_UI)
#include "platform/ui/UiTypes.h"
#endif
#if defined(BRIND_WITH_ANIM)
#include "platform/anim/AnimTypes.h"
#endif
#if defined(BRIND_WITH_CAMERA)
#include "platform/camera/CameraTypes.h"
#endif
#if defined(BRIND_WITH_AUDIO)
#include "platform/audio/AudioTypes.h"
#endif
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

namespace app {

void RegisterGameTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets) {
    // Engine types first: a game library that registers an engine type as a stopgap checks
    // whether the name is taken, so the engine's own registration has to come before it.
#if defined(BRIND_WITH_UI)
    RegisterUiTypes(components, assets);
#endif
#if defined(BRIND_WITH_ANIM)
    RegisterAnimTypes(components, assets);
#endif
#if defined(BRIND_WITH_CAMERA)
    RegisterCameraTypes(components, assets);
#endif
#if defined(BRIND_WITH_AUDIO)
    RegisterAudioTypes(components, assets);
#endif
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
}

} // namespace app
