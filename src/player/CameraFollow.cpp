/*
 * Each late tick places this object at the target's world position plus a constant offset; with no
 * target it stays where it is.
 */
#include "player/CameraFollow.h"

#include "platform/data/Fields.h"

void CameraFollow::OnLateTick(float) { Apply(); }

void CameraFollow::Apply() {
    if (_target) transform().SetPosition(_target->transform().position() + _offset);
}

void CameraFollow::Configure(engine::SceneObject* target, const glm::vec3& offset) {
    _target = target;
    _offset = offset;
}

void CameraFollow::Reflect(engine::Fields& f) {
    f("_target", _target);
    f("_offset", _offset);
}
