/*
 * Turns parameter changes on an animator into tweens. OnEnable sorts the poses into trigger and
 * bool ones and keeps the animator it found in `_listening`. From then on triggers come in through
 * OnTriggerSet and bools through the polling in OnTick, and both end in Play. Without an animator
 * no pose plays.
 */
#include "graveyard/AnimatorPoses.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

void AnimatorPoses::Pose::Reflect(engine::Fields& f) {
    f("_parameter", _parameter);
    f("_value", _value);
    f("_target", _target);
    f("_from", _from);
    f("_localPosition", _localPosition);
    f("_localScale", _localScale);
    f("_localEuler", _localEuler);
    f("_duration", _duration);
    f("_bySpeed", _bySpeed);
    f("_hide", _hide);
}

void AnimatorPoses::OnEnable() {
    engine::Animator* animator = _animator.Get();
    if (!animator) animator = GetComponent<engine::Animator>();
    _anyBool = false;
    for (Pose& pose : _poses) {
        pose.id = engine::Animator::StringToHash(pose._parameter);
        pose.trigger = false;
        // A parameter the animator does not have leaves `trigger` false, so its pose is treated as
        // a bool one.
        if (animator)
            for (const engine::Animator::Parameter& p : animator->parameters())
                if (p.id == pose.id) pose.trigger = p.type == engine::AnimatorParameterType::Trigger;
        // Starting from the current value means a bool that already stands at `_value` on enabling
        // plays nothing; it has to turn first.
        pose.last = animator && !pose.trigger ? animator->GetBool(pose.id) : false;
        _anyBool = _anyBool || !pose.trigger;
    }
    if ((_listening = animator)) _listening->TriggerSet.Subscribe(this, &AnimatorPoses::OnTriggerSet);
}

void AnimatorPoses::OnDisable() {
    if (engine::Animator* animator = _listening.Get()) animator->TriggerSet.Unsubscribe(this, &AnimatorPoses::OnTriggerSet);
    _listening.Reset();
}

void AnimatorPoses::OnTick(float /*dt*/) {
    engine::Animator* animator = _listening.Get();
    if (!_anyBool || !animator) return;
    for (Pose& pose : _poses) {
        if (pose.trigger) continue;
        const bool now = animator->GetBool(pose.id);
        // With `_value` true, readings of false, true, true, false play the pose once, at the
        // first true. Each pose keeps its own `last`, so two poses can share one bool, one for
        // each direction.
        if (now != pose.last && now == pose._value) Play(pose);
        pose.last = now;
    }
}

void AnimatorPoses::OnTriggerSet(const std::string& name) {
    for (Pose& pose : _poses)
        if (pose.trigger && pose._parameter == name) Play(pose);
}

void AnimatorPoses::Play(Pose& pose) {
    engine::SceneObject* target = pose._target.Get();
    // The pose's own target wins, then the component's, then this object.
    if (!target) target = _target.Get();
    if (!target) target = &object();
    engine::Transform& t = target->transform();
    float duration = pose._duration;
    if (pose._bySpeed) {
        const engine::Animator* animator = _listening.Get();
        // A 5-second pose at speed 2.5 takes 2 seconds. The floor keeps a speed of zero or below
        // out of the division.
        duration /= std::max(animator ? animator->speed() : 1.f, 1e-3f);
    }
    // Running tweens go first, or an earlier move would overwrite the start position; that
    // position is set before the target is switched on, so it does not show at its old place.
    engine::Tweens::KillAll(t);
    if (pose._from) t.SetLocalPosition(*pose._from);
    if (!target->activeSelf() && !pose._hide) target->SetActive(true);
    if (pose._localPosition) engine::Tweens::LocalMove(t, *pose._localPosition, duration);
    if (pose._localScale) engine::Tweens::Scale(t, *pose._localScale, duration);
    engine::TweenHandle last;
    if (pose._localEuler) last = engine::Tweens::LocalRotate(t, *pose._localEuler, duration);
    if (pose._hide) {
        // Held weakly: a target destroyed before the time is up is simply skipped.
        engine::Ref<engine::SceneObject> hidden(target);
        engine::Tweens::Value(0.f, 1.f, duration, [](float) {}).OnComplete([hidden] {
            if (engine::SceneObject* o = hidden.Get()) o->SetActive(false);
        });
    }
}

void AnimatorPoses::Reflect(engine::Fields& f) {
    f("_animator", _animator);
    f("_target", _target);
    f("_poses", _poses);
}
