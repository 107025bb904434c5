#pragma once
// Builds the navigation mesh whenever a level's scene has replaced the previous one.
//
// The scene loader swaps a finished scene in after OnLateTick and the old roots go at the end of
// that frame, so the change is noticed in AfterLateTick and the mesh built in EndFrame, when only
// the new level's floor is left to voxelise. The level's agents and obstacles have enabled by then
// and carry over into the new mesh.
//
// A level without walkable floor (one still being authored) is reported once on stderr and plays
// on without a mesh: agents then simply stand still.

#include <string>

#include "platform/time/FrameSystem.h"

namespace engine {
class NavigationWorld;
class Scene;
} // namespace engine

namespace app {

class LevelNavigation final : public engine::FrameSystem {
public:
    // Scenes named `skipScene` (the boot scene, which has no floor by design) get no mesh.
    LevelNavigation(engine::Scene& scene, engine::NavigationWorld& navigation, std::string skipScene);

    void AfterLateTick(float dt) override;
    void EndFrame() override;

    // Levels whose mesh was built, and the last one that had none (for the developer panel).
    int builds() const { return _builds; }
    const std::string& lastFailure() const { return _lastFailure; }

private:
    engine::Scene& _scene;
    engine::NavigationWorld& _navigation;
    std::string _skip;
    std::string _seen;
    bool _pending = false;
    int _builds = 0;
    std::string _lastFailure;
};

} // namespace app
