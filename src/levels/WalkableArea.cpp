#include "levels/WalkableArea.h"

#include <glm/glm.hpp>

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {
void RebuildMesh() {
    if (engine::NavigationWorld* nav = engine::NavigationWorld::Current()) nav->RequestRebuild();
}
} // namespace

bool WalkableArea::FullSize() const {
    // A growing area scales its root from 0 to 1; the mesh is built from the floor at that size.
    const glm::vec3 s = transform().localScale();
    return s.x >= 0.999f && s.y >= 0.999f && s.z >= 0.999f;
}

void WalkableArea::OnEnable() {
    _joined = false;
    StartRoutine(JoinWhenGrown());
}

void WalkableArea::OnDisable() {
    StopAllRoutines();
    if (_joined) RebuildMesh();
    _joined = false;
}

engine::Routine WalkableArea::JoinWhenGrown() {
    // Looked at every tenth of a second: the mesh follows at most that late.
    constexpr float kPoll = 0.1f;
    for (float waited = 0.f; !FullSize() && waited < kMaxGrowWait; waited += kPoll) co_await engine::Seconds(kPoll);
    _joined = true;
    RebuildMesh();
}
