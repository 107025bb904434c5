/*
 * Checks the easing curves purely by value, through Evaluate. The ends of the range and points
 * beyond them are tried for each enumerator up to InOutBounce, then chosen inner points are
 * compared with a table, and last the Out curves are compared with their In partners. The cases
 * share no state; SCOPED_TRACE puts the enumerator's number into a failure message.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

// The loop below casts 0, 1, 2 and so on to Ease, so it relies on gapless enumerators with
// InOutBounce as the last one.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(TweenEase, EveryCurveRunsExactlyFromZeroToOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        // Input outside 0..1 is clamped, even for curves that overshoot inside the range.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.f);
    }
}

TEST(TweenEase, MidpointsMatchTheStandardCurves) {
    // The InOut rows avoid 0.5, where a symmetric curve gives 0.5 whatever its power. InOutQuart
    // at 0.75 is 1 - 8 * 0.25^4 = 0.96875.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// Each Out curve is its In curve turned around: Out(t) = 1 - In(1 - t).
TEST(TweenEase, OutCurvesMirrorTheirInCurves) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},       {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InExpo, Ease::OutExpo},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : pairs) {
        // For InQuad at t = 0.3 this compares OutQuad(0.3) = 0.51 with 1 - 0.7 * 0.7.
        for (float t : {0.1f, 0.3f, 0.45f, 0.8f}) {
            SCOPED_TRACE(static_cast<int>(out));
            EXPECT_NEAR(Evaluate(out, t), 1.f - Evaluate(in, 1.f - t), 1e-5f);
        }
    }
}

} // namespace
