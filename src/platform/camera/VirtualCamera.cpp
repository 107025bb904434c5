#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    CameraPose out;
    out.position = glm::mix(a.position, b.position, t);
    out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
    out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    return out;
}

namespace {
// Per world, like the list: shots are only ever compared with their own world's.
struct ShotStamps {
    uint64_t last = 0;
};
} // namespace

uint64_t VirtualCamera::NextStamp() const { return ++scene().context().Get<ShotStamps>().last; }

void VirtualCamera::SetPriority(int priority) {
    if (priority == _priority) return;
    _priority = priority;
    _stamp = NextStamp();
}

void VirtualCamera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.01f, 179.f); }

void VirtualCamera::Reflect(Fields& f) {
    // The priority goes in directly: a shot's activation stamp comes from OnEnable, as for any
    // shot enabled at that moment.
    f("_priority", _priority);
    f("_follow", _follow);
    f("_followOffset", _followOffset);
    f("_lookAt", _lookAt);
    f("_fieldOfView", _fieldOfView);
    SetFieldOfView(_fieldOfView);
}

CameraPose VirtualCamera::State() const {
    CameraPose pose;
    const Transform& own = transform();
    pose.position = _follow ? _follow->transform().position() + _followOffset : own.position();
    pose.rotation = own.rotation();
    if (_lookAt) {
        const glm::vec3 dir = _lookAt->transform().position() - pose.position;
        if (glm::dot(dir, dir) > 1e-12f) pose.rotation = Transform::LookRotation(dir);
    }
    pose.fieldOfView = _fieldOfView;
    return pose;
}

void VirtualCamera::OnEnable() {
    _stamp = NextStamp();
    _enabled.Join(scene().context(), this);
}

void VirtualCamera::OnDisable() { _enabled.Leave(); }

} // namespace engine
