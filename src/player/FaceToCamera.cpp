#include "player/FaceToCamera.h"

#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"

namespace {
engine::SceneObject* MainCameraObject() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? &camera->object() : nullptr;
}
} // namespace

void FaceToCamera::OnWake() { _camera = MainCameraObject(); }

void FaceToCamera::OnTick(float) {
    // A sign inside a template may wake before the level's camera exists: look again until found.
    if (!_camera) _camera = MainCameraObject();
    if (!_camera) return;
    engine::Transform& t = transform();
    t.SetRotation(engine::Transform::LookRotation(_camera->transform().forward()));
    if (_xRotate) return;
    _rotation = t.localEulerAngles();
    _rotation.x = 0.f;
    t.SetLocalEulerAngles(_rotation);
}

void FaceToCamera::Reflect(engine::Fields& f) { f("_xRotate", _xRotate); }
