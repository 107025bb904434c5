/*
 * Turns a tween's normalised time into progress along a chosen curve. Evaluate settles the two
 * ends itself and picks a formula for the times in between; the power and bounce families share
 * small helpers, while the other formulas are written out in their cases. Nothing is stored
 * between calls, so the result depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back family: about 10% past the end.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with their lowest points at 0, 0.75, 0.9375 and 0.984375. As n equals d * d,
// neighbours meet at exactly 1: at t = 2/d the second gives n * (0.5/d)^2 + 0.75 = 0.25 + 0.75.
// Changing one constant alone opens a jump at the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects n >= 1; a smaller n still returns t.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

// In / out / in-out of the power curves t^n.
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.f - Pow(1.f - t, n); }
// Both halves reach 0.5 in the middle. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.f * t, n) / 2.f : 1.f - Pow(-2.f * t + 2.f, n) / 2.f;
}

} // namespace

// The negated comparison also sends a NaN time to 0.
float Evaluate(Ease ease, float t) {
    // Pinning the ends keeps every curve exact there, whatever its formula rounds to.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    // Near t = 0 this tends to 2^-10, about 0.001, not 0, so the pinned start matters here.
    case Ease::InExpo: return std::exp2(10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
    // Dips below 0 first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.f;
        return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2.f * t;
        return t < 0.5f ? (u * u * ((kBackInOut + 1.f) * u - kBackInOut)) / 2.f
                        : ((u - 2.f) * (u - 2.f) * ((kBackInOut + 1.f) * (u - 2.f) + kBackInOut) + 2.f) / 2.f;
    }
    case Ease::InElastic: {
        constexpr float c = 2.f * kPi / 3.f;
        return -std::exp2(10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * c);
    }
    case Ease::OutElastic: {
        constexpr float c = 2.f * kPi / 3.f;
        return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * c) + 1.f;
    }
    case Ease::InOutElastic: {
        constexpr float c = 2.f * kPi / 4.5f;
        const float s = std::sin((20.f * t - 11.125f) * c);
        return t < 0.5f ? -(std::exp2(20.f * t - 10.f) * s) / 2.f : (std::exp2(-20.f * t + 10.f) * s) / 2.f + 1.f;
    }
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators; it follows the same curve as kDefaultEase.
    return OutPow(t, 2);
}

} // namespace engine
