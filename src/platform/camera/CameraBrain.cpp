/*
 * Turns the enabled virtual cameras into one pose per late tick and writes it to a real camera.
 * OnLateTick picks a shot, starts a blend when the pick differs from the active one, then advances
 * the clock and mixes the frozen start pose with the shot's current State. The last computed pose
 * is kept too, so a change of shot has a start even while no camera is found.
 */
#include "platform/camera/CameraBrain.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

namespace engine {

namespace {
// blendWeight passes t clamped to [0, 1]. EaseInOut has zero slope at both ends: t = 0.25 gives
// 0.0625 * 2.5 = 0.156.
float Ease(CameraBlendStyle style, float t) {
    switch (style) {
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
    case CameraBlendStyle::Cut: return 1.f;
    }
    return t;
}
} // namespace

void CameraBlend::Reflect(Fields& f) {
    f("style", style);
    f("time", time);
}

void CameraBrain::Reflect(Fields& f) { f("_defaultBlend", _defaultBlend); }

VirtualCamera* CameraBrain::PickHighest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::Enabled()) {
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

Camera* CameraBrain::Target() const {
    if (Camera* own = GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
    return Camera::Main();
}

float CameraBrain::blendWeight() const {
    if (!_blending) return 1.f;
    // _blend.time is above zero here, since OnLateTick sets _blending only for such a time.
    return Ease(_blend.style, std::clamp(_elapsed / _blend.time, 0.f, 1.f));
}

void CameraBrain::OnLateTick(float dt) {
    VirtualCamera* best = PickHighest();
    if (!best) {
        _active.Reset();
        _blending = false;
        return;
    }
    Camera* camera = Target();

    if (best != _active.Get()) {
        // Blend from what is on screen now, which may be another blend's midpoint or a camera moved
        // by hand since the last frame.
        if (camera) {
            _from.position = camera->transform().position();
            _from.rotation = camera->transform().rotation();
            _from.fieldOfView = camera->fieldOfView();
        } else {
            _from = _last;
        }
        // A copy, so SetDefaultBlend during a blend does not alter the one running.
        _blend = _defaultBlend;
        // _hasPose stays true when no shot is left, so one that appears later can still blend in.
        _blending = _hasPose && _blend.style != CameraBlendStyle::Cut && _blend.time > 0.f;
        _elapsed = 0.f;
        _active = best;
    }

    CameraPose pose = best->State();
    if (_blending) {
        _elapsed += dt;
        // A sum of float frame times falls just short of the whole: 120 frames of 1/60 s are 2 s.
        if (_elapsed >= _blend.time - 1e-4f)
            _blending = false;
        else
            pose = CameraPose::Lerp(_from, pose, blendWeight());
    }
    _last = pose;
    _hasPose = true;

    if (camera) {
        camera->transform().SetPosition(pose.position);
        camera->transform().SetRotation(pose.rotation);
        camera->SetFieldOfView(pose.fieldOfView);
    }
}

} // namespace engine
