// A headless world's real time is the unscaled time of the frames it stepped, so RealSeconds waits
// end after the same frames however fast (or slowly) the machine runs them.
#include <gtest/gtest.h>

#include "platform/routines/Routine.h"
#include "platform/testing/TestWorld.h"

using engine::testing::TestWorld;

namespace {

struct Waiter : engine::Component {
    bool done = false;
    engine::Routine Wait(float seconds) {
        co_await engine::RealSeconds(seconds);
        done = true;
    }
};

TEST(SteppedTime, RealSecondsEndAfterTheSteppedUnscaledTimeNotTheWallClock) {
    struct Case {
        const char* what;
        float timeScale;
    };
    for (const Case& c : {Case{"running", 1.f}, Case{"stopped game clock", 0.f}, Case{"fast", 4.f}}) {
        TestWorld world;
        world.clock().SetTimeScale(c.timeScale);
        auto* waiter = world.Make()->AddComponent<Waiter>();
        waiter->StartRoutine(waiter->Wait(1.f));
        world.RunFor(0.95f); // stepped at once: next to no wall time passes
        EXPECT_FALSE(waiter->done) << c.what;
        world.RunFor(0.1f);
        EXPECT_TRUE(waiter->done) << c.what;
        EXPECT_DOUBLE_EQ(world.clock().realtimeSinceStartup(), world.clock().unscaledTime()) << c.what;
        EXPECT_DOUBLE_EQ(world.RealNow(), world.clock().unscaledTime()) << c.what;
    }
}

TEST(SteppedTime, AWorldOnTheWallClockStillReadsTheMachinesTime) {
    engine::World world(engine::WallTime::Real);
    world.Step(10.f); // a frame that claims ten seconds takes microseconds of wall time
    EXPECT_LT(world.clock().realtimeSinceStartup(), 5.0);
    EXPECT_DOUBLE_EQ(world.clock().unscaledTime(), 10.0);
}

} // namespace
