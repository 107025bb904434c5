/*
 * Checks the order and values of Timer's events, and which holder LockedGameObject reports.
 * TimerLog subscribes before the timer starts and turns events into text, so one vector comparison
 * covers order, number and values together. The lock test needs a TestWorld because its holders
 * are scene objects that can be destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LockedGameObject.h"
#include "core/Timer.h"
#include "platform/testing/TestWorld.h"

using Kestrum::Model::Timer;

namespace {

// The handlers keep this, so a log must stay where it was built and the timer must not raise
// events after it is gone. std::to_string prints six decimals, which is why 0.1f reads "0.100000".
struct TimerLog {
    std::vector<std::string> events;
    explicit TimerLog(Timer& t) {
        t.Started.Subscribe([this](float time) { events.push_back("started " + std::to_string(time)); });
        t.Updated.Subscribe([this](float e) { events.push_back("updated " + std::to_string(e)); });
        t.Completed.Subscribe([this] { events.push_back("completed"); });
        t.Stopped.Subscribe([this] { events.push_back("stopped"); });
    }
};

TEST(Timer, ZeroLengthCompletesOnTheNextTickAndLaterTicksDoNothing) {
    Timer timer;
    TimerLog log(timer);
    timer.Start(0.f);
    timer.Tick(0.1f);
    timer.Tick(0.1f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"started 0.000000", "updated 0.100000", "completed"}));
    EXPECT_FALSE(timer.IsStarted());
    // Elapsed time is not cut to the length: a timer of length 0 ends at 0.1.
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.1f);
}

TEST(Timer, UpdatedComesOnEveryTickBeforeCompleted) {
    Timer timer;
    TimerLog log(timer);
    timer.Start(0.25f);
    // 0.1 and 0.2 are short of 0.25; the third tick passes it and reports 0.3 before completing.
    for (int i = 0; i < 3; ++i) timer.Tick(0.1f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"started 0.250000", "updated 0.100000", "updated 0.200000",
                                                    "updated 0.300000", "completed"}));
}

TEST(Timer, StopKeepsElapsedTimeAndIsRaisedEvenWhenStopped) {
    Timer timer;
    TimerLog log(timer);
    timer.Stop();
    timer.Start(1.f);
    timer.Tick(0.4f);
    timer.Stop();
    // Comes after Stop, so it adds neither time nor an event.
    timer.Tick(0.4f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.4f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"stopped", "started 1.000000", "updated 0.400000", "stopped"}));
    timer.Start(2.f); // restart from zero
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.f);
    EXPECT_FLOAT_EQ(timer.Time(), 2.f);
}

TEST(LockedGameObject, ALaterLockReplacesTheHolder) {
    engine::testing::TestWorld world;
    auto* desk = world.Make("Desk")->AddComponent<LockedGameObject>();
    auto* a = world.Make("A");
    auto* b = world.Make("B");
    EXPECT_EQ(desk->Locked(), nullptr);
    desk->Lock(a);
    EXPECT_EQ(desk->Locked(), a);
    desk->Lock(b);
    EXPECT_EQ(desk->Locked(), b);
    desk->Unlock();
    EXPECT_EQ(desk->Locked(), nullptr);
    desk->Lock(a);
    // The lock is not released by hand here; the holder's destruction alone must clear it.
    engine::Destroy(a);
    world.Step();
    EXPECT_EQ(desk->Locked(), nullptr); // a holder that is gone holds nothing
}

} // namespace
