#pragma once
// A shot the main camera can take: where to stand, where to look and how wide. Game code shows a
// shot by raising its priority (100 by convention) and hands the view back by lowering it (0); the
// CameraBrain takes the live shot with the highest priority and blends the real camera to it.
//
// Pose: with a follow target, the position is the target's world position plus followOffset (in
// world axes, no damping); without one, the shot's own transform. With a look-at target the shot
// turns to face it; without one it keeps its own transform's rotation.
//
// Targets are weak: a destroyed target reads as none and the shot falls back to its own transform.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class Fields;

struct CameraPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f; // vertical, degrees

    // Position and field of view linearly, rotation along the shorter arc.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

class VirtualCamera : public Component {
public:
    static constexpr int kDefaultPriority = 10;
    // What game code uses to put a shot on screen and to hand the view back.
    static constexpr int kShownPriority = 100;
    static constexpr int kReleasedPriority = 0;

    int priority() const { return _priority; }
    // A change counts as the shot's latest activation, which wins ties of priority.
    void SetPriority(int priority);

    SceneObject* follow() const { return _follow.Get(); }
    void SetFollow(SceneObject* target) { _follow = target; }
    const glm::vec3& followOffset() const { return _followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { _followOffset = offset; }
    SceneObject* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(SceneObject* target) { _lookAt = target; }

    // Vertical, degrees, kept within [0.01, 179].
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

    // Where the camera would be, looking where, if this shot were shown alone.
    CameraPose State() const;

    // Increases each time the shot is enabled or its priority changes.
    uint64_t activationStamp() const { return _stamp; }

    // The current world's enabled shots on active objects, in the order they were enabled.
    static const std::vector<VirtualCamera*>& Enabled() { return WorldList<VirtualCamera>::Current(); }

    void OnEnable() override;
    void OnDisable() override;

    void Reflect(Fields& f);

private:
    uint64_t NextStamp() const;

    WorldList<VirtualCamera>::Entry _enabled;

    int _priority = kDefaultPriority;
    Ref<SceneObject> _follow;
    glm::vec3 _followOffset{0.f};
    Ref<SceneObject> _lookAt;
    float _fieldOfView = 60.f;
    uint64_t _stamp = 0;
};

} // namespace engine
