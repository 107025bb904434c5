/*
 * Turns each request into a filled-in TweenData and hands it to the current manager, keeping no
 * state of its own. A factory gets a base record from one of the two On overloads, which fix what
 * the tween is keyed by and whose life it follows, then sets the end value and any curve settings,
 * and passes the record through Add. Durations and end values go in as given, and start values are
 * left for the manager to read. The bulk calls at the end look tweens up by the same addresses On
 * stored, so the two must stay in step.
 */
#include "platform/tween/Tweens.h"

#include "platform/base/Errors.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenData.h"

namespace engine {

using detail::TweenCurve;
using detail::TweenData;
using detail::TweenProperty;

namespace {

// Looked up anew on every call, so a factory follows whichever world is current at that moment.
// The bulk calls and queries come through here as well: without a manager, IsTweening and
// ActiveCount throw rather than answer false or 0.
TweenManager& Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) throw InvalidOperationException("Tweens need a current TweenManager (own one in the World).");
    return *m;
}

// The key is the Transform's own address, while the life is that of the object owning it, so the
// tween is found by Transform but dropped with the object.
TweenData On(Transform& target, const char* label, TweenProperty property, float duration) {
    TweenData tw;
    tw.key = &target;
    tw.life = target.object().Life();
    tw.transform = &target;
    tw.label = label;
    tw.property = property;
    tw.duration = duration;
    return tw;
}

// For tweens that work through functions instead of a Transform; their single number travels in
// the x of from and to. A null target is allowed and leaves both key and life null.
TweenData On(Object* target, const char* label, float duration) {
    TweenData tw;
    tw.key = target;
    tw.life = target ? target->Life() : nullptr;
    tw.label = label;
    tw.property = TweenProperty::Float;
    tw.duration = duration;
    return tw;
}

TweenHandle Add(TweenData&& tw) { return Manager().Create(std::move(tw)); }

// The mode decides which end value is filled in. FastBeyond360 keeps the raw angles in to, so
// going from 0 to 270 about z passes through 90 and 180. The other mode stores a quaternion in
// qTo, which has no notion of turns: the same 270 is reached as 90 degrees the other way.
TweenHandle Rotation(Transform& target, bool local, glm::vec3 eulerEnd, float duration, RotateMode mode) {
    const char* label = local ? "LocalRotate" : "Rotate";
    if (mode == RotateMode::FastBeyond360) {
        TweenData tw = On(target, label, local ? TweenProperty::LocalEuler : TweenProperty::Euler, duration);
        tw.to = eulerEnd;
        return Add(std::move(tw));
    }
    TweenData tw = On(target, label, local ? TweenProperty::LocalRotation : TweenProperty::Rotation, duration);
    tw.qTo = Transform::FromEuler(eulerEnd);
    return Add(std::move(tw));
}

// The curve settings share general-purpose fields: here amount is the reach per axis, count the
// shakes a second and power the randomness in degrees. No end value is set, since a shake finishes
// where it began.
TweenHandle Shake(Transform& target, const char* label, TweenProperty property, float duration, glm::vec3 strength,
                  int vibrato, float randomness, bool fadeOut) {
    TweenData tw = On(target, label, property, duration);
    tw.curve = TweenCurve::Shake;
    tw.amount = strength;
    tw.count = vibrato;
    tw.power = randomness;
    tw.fadeOut = fadeOut;
    return Add(std::move(tw));
}

// Unlike a shake, a jump has a destination, so to is set. Here power is the hop height and count
// the hops over the whole tween, not per second.
TweenHandle Jumping(Transform& target, const char* label, TweenProperty property, glm::vec3 end, float jumpPower,
                    int numJumps, float duration) {
    TweenData tw = On(target, label, property, duration);
    tw.curve = TweenCurve::Jump;
    tw.to = end;
    tw.power = jumpPower;
    tw.count = numJumps;
    return Add(std::move(tw));
}

} // namespace

TweenHandle Tweens::Move(Transform& target, glm::vec3 worldEnd, float duration) {
    TweenData tw = On(target, "Move", TweenProperty::Position, duration);
    tw.to = worldEnd;
    return Add(std::move(tw));
}

TweenHandle Tweens::LocalMove(Transform& target, glm::vec3 localEnd, float duration) {
    TweenData tw = On(target, "LocalMove", TweenProperty::LocalPosition, duration);
    tw.to = localEnd;
    return Add(std::move(tw));
}

TweenHandle Tweens::LocalRotate(Transform& target, glm::vec3 eulerEnd, float duration, RotateMode mode) {
    return Rotation(target, true, eulerEnd, duration, mode);
}

TweenHandle Tweens::Rotate(Transform& target, glm::vec3 worldEulerEnd, float duration, RotateMode mode) {
    return Rotation(target, false, worldEulerEnd, duration, mode);
}

TweenHandle Tweens::LocalRotateQuaternion(Transform& target, glm::quat end, float duration) {
    TweenData tw = On(target, "LocalRotateQuaternion", TweenProperty::LocalRotation, duration);
    // Interpolating rotations needs unit quaternions, and the caller's may have drifted from unit
    // length.
    tw.qTo = glm::normalize(end);
    return Add(std::move(tw));
}

// Stores the point and the up vector, not a rotation: the facing depends on where the target
// stands when the tween starts, which a delay can put well after this call. The lookAt flag marks
// to and amount as holding these instead of their usual contents.
TweenHandle Tweens::LookAt(Transform& target, glm::vec3 worldPoint, float duration, glm::vec3 up) {
    TweenData tw = On(target, "LookAt", TweenProperty::Rotation, duration);
    tw.lookAt = true;
    tw.to = worldPoint;
    tw.amount = up;
    return Add(std::move(tw));
}

TweenHandle Tweens::Scale(Transform& target, glm::vec3 end, float duration) {
    TweenData tw = On(target, "Scale", TweenProperty::LocalScale, duration);
    tw.to = end;
    return Add(std::move(tw));
}

TweenHandle Tweens::Scale(Transform& target, float end, float duration) {
    return Scale(target, glm::vec3(end), duration);
}

// The punch is an offset from the start scale, not a scale to reach: (0.2, 0.2, 0.2) on a target
// at scale 1 first swings towards 1.2. Elasticity goes in power.
TweenHandle Tweens::PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    TweenData tw = On(target, "PunchScale", TweenProperty::LocalScale, duration);
    tw.curve = TweenCurve::Punch;
    tw.amount = punch;
    tw.count = vibrato;
    tw.power = elasticity;
    return Add(std::move(tw));
}

TweenHandle Tweens::ShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    return ShakeScale(target, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Tweens::ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return Shake(target, "ShakeScale", TweenProperty::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::ShakeScaleBySize(Transform& target, float duration, float percent, int vibrato,
                                     float randomness, bool fadeOut) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(percent >= 0.f && percent < 100.f)) throw ArgumentOutOfRangeException("percent");
    // Measured now, not when the tween starts, so a later change of scale does not alter the
    // reach. With 25 percent, a scale of (2, -1, 1) gives (0.5, 0.25, 0.25); abs keeps the reach
    // positive on mirrored axes.
    const glm::vec3 reach = glm::abs(target.localScale()) * (percent / 100.f);
    return ShakeScale(target, duration, reach, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return ShakePosition(target, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Tweens::ShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(target, "ShakePosition", TweenProperty::LocalPosition, duration, strength, vibrato, randomness,
                 fadeOut);
}

TweenHandle Tweens::LocalJump(Transform& target, glm::vec3 localEnd, float jumpPower, int numJumps, float duration) {
    return Jumping(target, "LocalJump", TweenProperty::LocalPosition, localEnd, jumpPower, numJumps, duration);
}

TweenHandle Tweens::Jump(Transform& target, glm::vec3 worldEnd, float jumpPower, int numJumps, float duration) {
    return Jumping(target, "Jump", TweenProperty::Position, worldEnd, jumpPower, numJumps, duration);
}

// The same set-up as To, plus clamp01 for the alpha range. The end value is stored as passed.
TweenHandle Tweens::Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                         float endAlpha, float duration) {
    TweenData tw = On(&target, "Fade", duration);
    tw.get = std::move(getAlpha);
    tw.set = std::move(setAlpha);
    tw.to.x = endAlpha;
    tw.clamp01 = true;
    return Add(std::move(tw));
}

// There is no getter, so fromGiven marks the start value as already known. Without a target
// nothing ties the tween to an object's life, and the caller must end it before anything the
// setter refers to goes away.
TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> setter, Object* target) {
    TweenData tw = On(target, "Value", duration);
    tw.set = std::move(setter);
    tw.from.x = from;
    tw.to.x = to;
    tw.fromGiven = true;
    return Add(std::move(tw));
}

TweenHandle Tweens::To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    TweenData tw = On(&target, "To", duration);
    tw.get = std::move(getter);
    tw.set = std::move(setter);
    tw.to.x = end;
    return Add(std::move(tw));
}

// An Object's key is the address of its Object part, the same whichever derived type it is seen as.
int Tweens::CompleteAll(const void* targetKey) { return Manager().CompleteAll(targetKey); }
int Tweens::CompleteAll(const Transform& target) { return CompleteAll(static_cast<const void*>(&target)); }
// Prefer this overload to passing a derived pointer, which converts straight to void* without
// first moving to the Object part and may then miss the key.
int Tweens::CompleteAll(const Object& target) { return CompleteAll(static_cast<const void*>(&target)); }
int Tweens::KillAll(const void* targetKey, bool complete) { return Manager().KillAll(targetKey, complete); }
int Tweens::KillAll(const Transform& target, bool complete) {
    return KillAll(static_cast<const void*>(&target), complete);
}
int Tweens::KillAll(const Object& target, bool complete) {
    return KillAll(static_cast<const void*>(&target), complete);
}
bool Tweens::IsTweening(const void* targetKey) { return Manager().IsTweening(targetKey); }
bool Tweens::IsTweening(const Transform& target) { return IsTweening(static_cast<const void*>(&target)); }
bool Tweens::IsTweening(const Object& target) { return IsTweening(static_cast<const void*>(&target)); }
// Counts the tweens of every key in the current world, leaving out those that have ended but still
// await the sweep.
int Tweens::ActiveCount() { return Manager().ActiveCount(); }

} // namespace engine
