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
    const glm::quat camera = _camera->transform().rotation();
    // Nothing written to the sign or above it since its last turn: one compare says so.
    if (_turned && camera == _cameraRotation && !t.worldChangedSince(_leftRevision)) return;
    const engine::Transform* parent = t.parent();
    const glm::quat above = parent ? parent->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
    // Moved, not turned (a carried sign): the last turn still holds.
    if (_turned && camera == _cameraRotation && above == _parentRotation && t.localRotation() == _leftRotation)
        return;
    t.SetRotation(engine::Transform::LookRotation(camera * glm::vec3(0.f, 0.f, 1.f)));
    if (!_xRotate) {
        _rotation = t.localEulerAngles();
        _rotation.x = 0.f;
        t.SetLocalEulerAngles(_rotation);
    }
    _turned = true;
    _cameraRotation = camera;
    _parentRotation = above;
    _leftRotation = t.localRotation();
    _leftRevision = t.worldRevision();
}

void FaceToCamera::Reflect(engine::Fields& f) { f("_xRotate", _xRotate); }
