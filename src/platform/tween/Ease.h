#pragma once
// Easing curves for tweens. Evaluate maps the normalised time t in [0, 1] to progress; every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1, so a tween's end value is never off by rounding.
// Back and Elastic overshoot in between (the value leaves [0, 1]); the rest stay inside it.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when no ease has been set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

} // namespace engine
