#include "platform/tween/TweenData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"

namespace engine::detail {
namespace {

bool IsRotation(TweenProperty p) { return p == TweenProperty::LocalRotation || p == TweenProperty::Rotation; }

glm::vec3 ReadVector(const TweenData& tw) {
    const Transform& t = *tw.transform;
    switch (tw.property) {
    case TweenProperty::LocalPosition: return t.localPosition();
    case TweenProperty::Position: return t.position();
    case TweenProperty::LocalScale: return t.localScale();
    case TweenProperty::LocalEuler: return t.localEulerAngles();
    case TweenProperty::Euler: return t.eulerAngles();
    default: return glm::vec3(0.f);
    }
}

void WriteVector(TweenData& tw, const glm::vec3& v) {
    if (tw.property == TweenProperty::Float) {
        tw.set(tw.clamp01 ? std::clamp(v.x, 0.f, 1.f) : v.x);
        return;
    }
    Transform& t = *tw.transform;
    switch (tw.property) {
    case TweenProperty::LocalPosition: t.SetLocalPosition(v); break;
    case TweenProperty::Position: t.SetPosition(v); break;
    case TweenProperty::LocalScale: t.SetLocalScale(v); break;
    case TweenProperty::LocalEuler: t.SetLocalEulerAngles(v); break;
    case TweenProperty::Euler: t.SetEulerAngles(v); break;
    default: break;
    }
}

// A stateless generator: the k-th number of a tween's stream is a hash of (seed, k), so a shake
// needs no stored table of offsets and replays identically for the same seed.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float Random01(uint64_t seed, uint64_t k) {
    return static_cast<float>(Mix(seed ^ Mix(k)) >> 40) * (1.f / 16777216.f);
}

glm::vec3 RandomUnit(uint64_t seed, uint64_t k) {
    const float z = 2.f * Random01(seed, 2 * k) - 1.f;
    const float phi = 2.f * std::numbers::pi_v<float> * Random01(seed, 2 * k + 1);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Both punch and shake split the tween into this many swings, the way designers tune them:
// `vibrato` swings per second, never fewer than two.
int Swings(const TweenData& tw) { return std::max(2, static_cast<int>(static_cast<float>(tw.count) * tw.duration)); }

// Swing k goes out and back (a half sine); outward swings alternate sides, the far side scaled
// by the elasticity, and the reach shrinks linearly so the last swing barely moves.
glm::vec3 PunchOffset(const TweenData& tw, float e) {
    const int swings = Swings(tw);
    const float u = e * static_cast<float>(swings);
    const int k = std::min(static_cast<int>(u), swings);
    if (k >= swings) return glm::vec3(0.f);
    const float reach = 1.f - static_cast<float>(k) / static_cast<float>(swings);
    const float side = (k % 2 == 0) ? 1.f : -tw.power;
    return tw.amount * (reach * side * std::sin(std::numbers::pi_v<float> * (u - static_cast<float>(k))));
}

// Offset at the boundary between swings: alternating about a random axis, each turned away from
// it by up to `randomness` degrees; zero at both ends so the shake starts and ends in place.
glm::vec3 ShakeNode(const TweenData& tw, int k, int swings) {
    if (k <= 0 || k >= swings) return glm::vec3(0.f);
    const float reach = tw.fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(swings) : 1.f;
    glm::vec3 axis = RandomUnit(tw.seed, 0);
    if (k % 2 == 0) axis = -axis;
    glm::vec3 side = RandomUnit(tw.seed, static_cast<uint64_t>(k));
    side -= glm::dot(side, axis) * axis;
    if (glm::dot(side, side) < 1e-8f) side = std::abs(axis.y) < 0.9f ? glm::cross(axis, {0, 1, 0}) : glm::cross(axis, {1, 0, 0});
    side = glm::normalize(side);
    const float maxTurn = glm::radians(std::clamp(tw.power, 0.f, 180.f));
    const float turn = maxTurn * (2.f * Random01(tw.seed ^ 0x5bd1e995u, static_cast<uint64_t>(k)) - 1.f);
    return tw.amount * (reach * (std::cos(turn) * axis + std::sin(turn) * side));
}

glm::vec3 ShakeOffset(const TweenData& tw, float e) {
    const int swings = Swings(tw);
    const float u = e * static_cast<float>(swings);
    const int k = std::min(static_cast<int>(u), swings);
    const float f = u - static_cast<float>(k);
    return ShakeNode(tw, k, swings) * (1.f - f) + ShakeNode(tw, k + 1, swings) * f;
}

// `jumps` arcs of height `power`, on the tween's own clock (not eased) so each hop keeps its
// parabola whatever ease carries the ground track.
float JumpArc(float t, int jumps, float power) {
    if (jumps <= 0) return 0.f;
    const float u = t * static_cast<float>(jumps);
    const float s = u - std::floor(u);
    return 4.f * power * s * (1.f - s);
}

} // namespace

void CaptureStart(TweenData& tw) {
    switch (tw.property) {
    case TweenProperty::Float:
        if (!tw.fromGiven) tw.from = glm::vec3(tw.get(), 0.f, 0.f);
        break;
    case TweenProperty::LocalRotation: tw.qFrom = tw.transform->localRotation(); break;
    case TweenProperty::Rotation:
        tw.qFrom = tw.transform->rotation();
        if (tw.lookAt) {
            const glm::vec3 dir = tw.to - tw.transform->position();
            tw.qTo = glm::dot(dir, dir) > 1e-12f ? Transform::LookRotation(dir, tw.amount) : tw.qFrom;
        }
        break;
    default: tw.from = ReadVector(tw); break;
    }
    if (tw.curve == TweenCurve::Punch || tw.curve == TweenCurve::Shake) tw.to = tw.from;
}

void ApplyAt(TweenData& tw, float t) {
    const float tt = (tw.loopType == LoopType::Yoyo && tw.loop % 2 == 1) ? 1.f - t : t;
    const float e = Evaluate(tw.ease, tt);
    if (IsRotation(tw.property)) {
        const glm::quat q = e <= 0.f ? tw.qFrom : e >= 1.f ? tw.qTo : glm::slerp(tw.qFrom, tw.qTo, e);
        if (tw.property == TweenProperty::LocalRotation)
            tw.transform->SetLocalRotation(q);
        else
            tw.transform->SetRotation(q);
        return;
    }
    // from*(1-e) + to*e rather than from + (to-from)*e: exact at both ends.
    glm::vec3 v;
    switch (tw.curve) {
    case TweenCurve::Lerp: v = tw.from * (1.f - e) + tw.to * e; break;
    case TweenCurve::Punch: v = tw.from + PunchOffset(tw, std::clamp(e, 0.f, 1.f)); break;
    case TweenCurve::Shake: v = tw.from + ShakeOffset(tw, std::clamp(e, 0.f, 1.f)); break;
    case TweenCurve::Jump:
        v = tw.from * (1.f - e) + tw.to * e;
        v.y += JumpArc(tt, tw.count, tw.power);
        break;
    }
    WriteVector(tw, v);
}

void NextLoop(TweenData& tw) {
    ++tw.loop;
    // Punch and shake return to their start, so "onwards" is the same as "again".
    if (tw.loopType != LoopType::Incremental || tw.curve == TweenCurve::Punch || tw.curve == TweenCurve::Shake) return;
    if (IsRotation(tw.property)) {
        const glm::quat delta = tw.qTo * glm::inverse(tw.qFrom);
        tw.qFrom = tw.qTo;
        tw.qTo = glm::normalize(delta * tw.qTo);
    } else {
        const glm::vec3 change = tw.to - tw.from;
        tw.from = tw.to;
        tw.to += change;
    }
}

} // namespace engine::detail
