// A headless world's real time is the unscaled time of the frames it stepped, so RealSeconds waits
// end after the same frames however fast (or slowly) the machine runs them.
#include <gtest/gtest.h>

#include <memory>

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

// Counts the fixed steps the world's physics is handed.
struct StepCounter : engine::FrameSystem {
    long long steps = 0;
    void FixedStep(float) override { ++steps; }
};

TEST(SteppedTime, FastForwardRunsEveryFixedStepOfTheGameTimeItCovers) {
    // Windowed play keeps its cap (17 steps a frame), so it is the one that falls behind at x100.
    struct Case {
        const char* what;
        engine::WallTime wallTime;
        float timeScale;
        double share; // of the game time's fixed steps that run
    };
    for (const Case& c : {Case{"stepped x1", engine::WallTime::Stepped, 1.f, 1.0},
                          Case{"stepped x100", engine::WallTime::Stepped, 100.f, 1.0},
                          Case{"stepped x400", engine::WallTime::Stepped, 400.f, 1.0},
                          Case{"wall clock x100", engine::WallTime::Real, 100.f, 17 * 0.02 / (100 / 60.0)}}) {
        std::unique_ptr<engine::World> world = c.wallTime == engine::WallTime::Stepped
                                                   ? std::make_unique<TestWorld>()
                                                   : std::make_unique<engine::World>(c.wallTime);
        StepCounter counter;
        world->AddSystem(&counter);
        world->clock().SetTimeScale(c.timeScale);
        const double seconds = 60.0; // of game time
        while (world->clock().time() < seconds) world->Step(TestWorld::kFrame);
        const double owed = world->clock().time() / world->clock().fixedDeltaTime();
        EXPECT_NEAR(static_cast<double>(counter.steps), c.share * owed, 1.0) << c.what;
        world->loop().RemoveSystem(&counter);
    }
}

TEST(SteppedTime, AWorldOnTheWallClockStillReadsTheMachinesTime) {
    engine::World world(engine::WallTime::Real);
    world.Step(10.f); // a frame that claims ten seconds takes microseconds of wall time
    EXPECT_LT(world.clock().realtimeSinceStartup(), 5.0);
    EXPECT_DOUBLE_EQ(world.clock().unscaledTime(), 10.0);
}

} // namespace
