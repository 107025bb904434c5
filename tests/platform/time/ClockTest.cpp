// Game time, the time scale and the fixed step's catch-up clamp.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/time/Clock.h"

namespace {

struct StallCase {
    float frame;      // unscaled seconds of one frame
    float scale;      // time scale
    float gameDelta;  // expected game delta of the frame
    int steps;        // expected fixed steps of the frame
};

class ClockStall : public ::testing::TestWithParam<StallCase> {};

TEST_P(ClockStall, ALongFrameIsClampedAndTheFixedStepCatchesUpNoFurther) {
    const StallCase c = GetParam();
    engine::Clock clock;
    clock.SetTimeScale(c.scale);
    clock.BeginFrame(c.frame, c.frame);
    EXPECT_NEAR(clock.deltaTime(), c.gameDelta, 1e-6);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), std::max(0.f, c.frame)); // not clamped, only kept >= 0
    const int maxSteps = 17;                             // what the frame loop allows: ceil((1/3) / 0.02)
    EXPECT_EQ(clock.TakeFixedSteps(maxSteps), c.steps);
    // What could not be caught up is dropped, not owed: the next short frame steps normally.
    clock.BeginFrame(0.02f, c.frame + 0.02);
    EXPECT_LE(clock.TakeFixedSteps(maxSteps), static_cast<int>(c.scale) + 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, ClockStall,
                         ::testing::Values(StallCase{5.f, 1.f, 1.f / 3.f, 16}, // 0.333 s = 16.67 steps
                                           StallCase{0.1f, 1.f, 0.1f, 5}, StallCase{5.f, 2.f, 2.f / 3.f, 17},
                                           StallCase{5.f, 0.f, 0.f, 0}, StallCase{-1.f, 1.f, 0.f, 0}));

// Frames of 1/60 s for ten seconds of unscaled time: what each catch-up runs and what it drops.
TEST(Clock, TheCatchUpCapDropsFastForwardStepsOnlyWhereItIsAskedFor) {
    struct Case {
        engine::FixedStepCatchUp catchUp;
        float scale;
        double stepsPerSecondOfGameTime; // 50 is every step
    };
    using engine::FixedStepCatchUp;
    for (const Case& c : {Case{FixedStepCatchUp::Capped, 1.f, 50}, Case{FixedStepCatchUp::Capped, 20.f, 50},
                          // 17 steps a frame of 100/60 game seconds: a fifth of them
                          Case{FixedStepCatchUp::Capped, 100.f, 17 * 60 / 100.0},
                          Case{FixedStepCatchUp::EveryStep, 1.f, 50}, Case{FixedStepCatchUp::EveryStep, 20.f, 50},
                          Case{FixedStepCatchUp::EveryStep, 100.f, 50},
                          Case{FixedStepCatchUp::EveryStep, 1000.f, 50}}) {
        engine::Clock clock;
        clock.SetFixedStepCatchUp(c.catchUp);
        clock.SetTimeScale(c.scale);
        long long steps = 0;
        for (int i = 0; i < 600; ++i) {
            clock.BeginFrame(1.f / 60.f, i / 60.0);
            steps += clock.TakeFixedSteps();
        }
        EXPECT_NEAR(static_cast<double>(steps), c.stepsPerSecondOfGameTime * clock.time(), 1.0)
            << "scale " << c.scale << (c.catchUp == FixedStepCatchUp::Capped ? ", capped" : ", every step");
    }
}

TEST(Clock, SteadyFramesOfOneStepNeverDriftIntoSkippingOne) {
    engine::Clock clock;
    int steps = 0;
    for (int i = 0; i < 10000; ++i) {
        clock.BeginFrame(0.02f, i * 0.02);
        steps += clock.TakeFixedSteps(17);
    }
    EXPECT_EQ(steps, 10000);
    int sixty = 0;
    for (int i = 0; i < 600; ++i) { // ten seconds at 60 fps: 500 steps of 0.02 s
        clock.BeginFrame(1.f / 60.f, 0);
        sixty += clock.TakeFixedSteps(17);
    }
    EXPECT_NEAR(sixty, 500, 1);
}

TEST(Clock, InsideAFixedStepTimeReadsTheStep) {
    engine::Clock clock;
    clock.BeginFrame(0.05f, 0.05);
    clock.EnterFixedStep();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.0);
    clock.LeaveFixedStep();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
    EXPECT_NEAR(clock.fixedTime(), 0.02, 1e-9);
}

} // namespace
