// Routine timing at frame granularity, ownership and failure.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/scene/Ref.h"
#include "platform/testing/TestWorld.h"
#include "platform/time/Clock.h"
#include "platform/base/Errors.h"

using engine::Component;
using engine::Routine;
using engine::testing::TestWorld;

namespace {

class Owner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    int loops = 0;

    Routine Waits() {
        log.push_back("begin@" + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame();
        log.push_back("next@" + std::to_string(engine::Time::frameCount()));
        co_await engine::Until([this] { return flag; });
        log.push_back("until@" + std::to_string(engine::Time::frameCount()));
    }
    Routine Timed(float seconds) {
        const double start = engine::Time::time();
        co_await engine::Seconds(seconds);
        waited = engine::Time::time() - start;
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await engine::NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        co_await Child();
        log.push_back("parent-end@" + std::to_string(engine::Time::frameCount()));
    }
    Routine Forever() {
        for (;;) {
            ++loops;
            co_await engine::NextFrame();
        }
    }
    Routine Fails() {
        co_await engine::NextFrame();
        throw engine::InvalidOperationException("routine failed");
    }
    double waited = -1;
};

TEST(Routine, RunsAtOnceThenResumesOnLaterFramesOnly) {
    TestWorld world;
    auto* o = world.Make()->AddComponent<Owner>();
    o->flag = false;
    o->StartRoutine(o->Waits());
    EXPECT_EQ(o->log, (std::vector<std::string>{"begin@0"}));
    world.Step();
    EXPECT_EQ(o->log.back(), "next@1");
    world.RunFrames(3);
    EXPECT_EQ(o->log.size(), 2u);
    o->flag = true;
    world.Step();
    EXPECT_EQ(o->log.back(), "until@5");
}

TEST(Routine, UntilIsTestedAtOnce) {
    TestWorld world;
    auto* o = world.Make()->AddComponent<Owner>();
    o->flag = true;
    o->StartRoutine(o->Waits());
    world.Step();
    EXPECT_EQ(o->log.back(), "until@1"); // no extra frame for a condition that already holds
}

TEST(Routine, SecondsCountGameTimeAndHonourTheTimeScale) {
    TestWorld world;
    auto* o = world.Make()->AddComponent<Owner>();
    world.clock().SetTimeScale(0.5f);
    o->StartRoutine(o->Timed(0.5f));
    int frames = 0;
    while (o->waited < 0 && frames < 1000) {
        world.Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 10); // 0.05 s of game time per frame
    EXPECT_NEAR(o->waited, 0.5, 1e-6);
}

TEST(Routine, RealSecondsIgnoreTheTimeScale) {
    // On the machine's clock, as in windowed play (a TestWorld counts its stepped frames instead).
    // The wait counts from the world's last reading of the clock, so ours is taken before the world
    // exists: taken later, a wait that ends on time can look a fraction of a millisecond short.
    const auto start = std::chrono::steady_clock::now();
    engine::World world(engine::WallTime::Real);
    struct Real : Component {
        bool done = false;
        Routine Wait() {
            co_await engine::RealSeconds(0.05f);
            done = true;
        }
    };
    auto* o = world.scene().CreateObject("Real")->AddComponent<Real>();
    world.clock().SetTimeScale(0.f);
    o->StartRoutine(o->Wait());
    while (!o->done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step(TestWorld::kFrame);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(Routine, AwaitingARoutineRunsItInPlace) {
    TestWorld world;
    auto* o = world.Make()->AddComponent<Owner>();
    o->StartRoutine(o->Parent());
    EXPECT_EQ(o->log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    world.Step();
    EXPECT_EQ(o->log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end@1"}));
}

TEST(Routine, EndsWhenItsOwnerIsDeactivatedOrDestroyedOrStopped) {
    TestWorld world;
    auto* obj = world.Make();
    auto* o = obj->AddComponent<Owner>();
    auto h = o->StartRoutine(o->Forever());
    world.RunFrames(2);
    EXPECT_EQ(o->loops, 3);
    obj->SetActive(false);
    EXPECT_FALSE(o->IsRunning(h));
    obj->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(o->loops, 3);

    h = o->StartRoutine(o->Forever());
    o->StopRoutine(h);
    EXPECT_FALSE(h);
    world.Step();
    EXPECT_EQ(o->loops, 4);

    o->StartRoutine(o->Forever());
    engine::Destroy(obj);
    world.Step();
    EXPECT_EQ(world.scene().routines().Count(), 0u);
}

// A frame that ends one routine and starts another leaves the living count as it was; the count of
// starts still moves, so frame statistics can tell such a frame from a quiet one.
TEST(Routine, StartedCountsEveryStartWhileCountShowsTheLiving) {
    TestWorld world;
    auto* o = world.Make()->AddComponent<Owner>();
    const auto& routines = world.scene().routines();
    const uint64_t started = routines.Started();
    auto h = o->StartRoutine(o->Forever());
    EXPECT_EQ(routines.Count(), 1u);
    o->StopRoutine(h);
    o->StartRoutine(o->Forever());
    world.Step();
    EXPECT_EQ(routines.Count(), 1u);
    EXPECT_EQ(routines.Started(), started + 2);
}

TEST(Routine, AThrowingRoutineEndsAloneAndIsReported) {
    TestWorld world;
    engine::errors::SetStrict(false);
    auto* o = world.Make("Keeper")->AddComponent<Owner>();
    o->StartRoutine(o->Forever());
    o->StartRoutine(o->Fails());
    ::testing::internal::CaptureStderr();
    world.RunFrames(3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Owner on 'Keeper' (routine)"), std::string::npos) << err;
    EXPECT_NE(err.find("routine failed"), std::string::npos);
    EXPECT_EQ(o->loops, 4);
    EXPECT_EQ(world.scene().routines().Count(), 1u);
}

// Destroys its own object at once from inside its routine, before or after a wait.
class SelfDestroyer : public Component {
public:
    Routine Now() {
        scene().DestroyImmediate(&object());
        co_return;
    }
    Routine AfterAWait() {
        co_await engine::NextFrame();
        scene().DestroyImmediate(&object());
        co_await engine::NextFrame(); // never resumed
    }
};

TEST(Routine, ARoutineThatDestroysItsOwnerAtOnceEndsWithoutTouchingIt) {
    TestWorld world;
    engine::Ref<SelfDestroyer> outside(world.Make("Outside")->AddComponent<SelfDestroyer>());
    outside->StartRoutine(outside->Now()); // not inside a frame: the owner is freed at once
    EXPECT_FALSE(outside);
    engine::Ref<SelfDestroyer> inside(world.Make("Inside")->AddComponent<SelfDestroyer>());
    inside->StartRoutine(inside->AfterAWait());
    world.RunFrames(2);
    EXPECT_FALSE(inside);
    EXPECT_EQ(world.scene().routines().Count(), 0u);
    EXPECT_EQ(world.scene().ObjectCount(), 0u);
}

TEST(Routine, StartingOnAnInactiveComponentIsRefused) {
    TestWorld world;
    auto* obj = world.Make();
    auto* o = obj->AddComponent<Owner>();
    obj->SetActive(false);
    EXPECT_THROW(o->StartRoutine(o->Forever()), engine::InvalidOperationException);
}

} // namespace
