/*
 * Turns the animator's speed into a running phase and derives the body's hop, lean and sideways
 * roll from it, as offsets from the local position stored on wake.
 */
#include "customers/CustomerWalkAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"

void CustomerWalkAnimation::OnWake() {
    if (_body) _rest = _body->transform().localPosition();
}

void CustomerWalkAnimation::OnLateTick(float dt) {
    engine::SceneObject* body = _body.Get();
    engine::Animator* animator = _animator.Get();
    if (!body || !animator) return;
    static const int32_t kSpeed = engine::Animator::StringToHash("Speed");
    const float speed = std::clamp(animator->GetFloat(kSpeed), 0.f, 2.f);
    if (speed == 0.f && _phase == 0.f) return; // standing, and already at rest
    // With speed and phase both 0, the lines below write the rest position and zero angles once;
    // the next frame returns early.
    if (speed == 0.f) _phase = 0.f; // stopped: settle this frame
    // The phase is in radians and wraps at a full turn. The hop uses the sine's absolute value, so
    // it peaks twice per turn: at speed 1 and 2.2 turns a second, 4.4 hops. Speeds up to 2 quicken
    // the rhythm, but height and angles stop growing at 1.
    _phase = std::fmod(_phase + dt * _stepsPerSecond * speed * 6.2831853f, 6.2831853f);
    const float hop = std::abs(std::sin(_phase)) * _bobHeight * std::min(speed, 1.f);
    body->transform().SetLocalPosition(_rest + glm::vec3(0.f, hop, 0.f));
    body->transform().SetLocalEulerAngles(glm::vec3(_leanDegrees * std::min(speed, 1.f), 0.f,
                                                    3.f * std::sin(_phase) * std::min(speed, 1.f)));
}

void CustomerWalkAnimation::Reflect(engine::Fields& f) {
    f("_animator", _animator);
    f("_body", _body);
    f("_bobHeight", _bobHeight);
    f("_stepsPerSecond", _stepsPerSecond);
    f("_leanDegrees", _leanDegrees);
}
