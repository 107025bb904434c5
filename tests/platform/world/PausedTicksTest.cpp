// Components that step out of the tick pass while they have nothing to do, and come back to their
// own place in it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"

using engine::Component;
using engine::testing::TestWorld;

namespace {

std::vector<std::string> g_ticks;

class Ticker : public Component {
public:
    void OnTick(float) override {
        g_ticks.push_back(object().name());
        if (onTick) onTick();
    }
    std::function<void()> onTick;
};

class Quiet : public Component {};

std::vector<std::string> Frame(TestWorld& world) {
    g_ticks.clear();
    world.Step(0.02f);
    return g_ticks;
}

using Names = std::vector<std::string>;

TEST(PausedTicks, APausedComponentIsSkippedAndComesBackInItsPlace) {
    TestWorld world;
    Ticker* a = world.Make("A")->AddComponent<Ticker>();
    Ticker* b = world.Make("B")->AddComponent<Ticker>();
    Ticker* c = world.Make("C")->AddComponent<Ticker>();
    EXPECT_EQ(Frame(world), (Names{"A", "B", "C"}));

    b->PauseTicks(true);
    a->PauseTicks(true);
    EXPECT_EQ(Frame(world), (Names{"C"}));
    EXPECT_TRUE(b->ticksPaused());

    b->PauseTicks(false);
    a->PauseTicks(false);
    c->PauseTicks(false); // never paused: nothing changes
    EXPECT_EQ(Frame(world), (Names{"A", "B", "C"}));

    // Other hooks and enabling are untouched by a pause.
    b->PauseTicks(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(world), (Names{"A", "C"}));
    b->PauseTicks(false);
    EXPECT_EQ(Frame(world), (Names{"A", "B", "C"}));

    // A component with no tick of its own has nothing to pause.
    Quiet* q = world.Make("Q")->AddComponent<Quiet>();
    q->PauseTicks(true);
    EXPECT_FALSE(q->ticksPaused());
}

TEST(PausedTicks, PausesAskedForDuringThePassTakeEffectAfterIt) {
    TestWorld world;
    Ticker* a = world.Make("A")->AddComponent<Ticker>();
    Ticker* b = world.Make("B")->AddComponent<Ticker>();
    Ticker* c = world.Make("C")->AddComponent<Ticker>();
    Frame(world);

    // A pauses itself and C mid-pass: both still tick this frame, neither the next.
    a->onTick = [&] {
        a->PauseTicks(true);
        c->PauseTicks(true);
        a->onTick = nullptr;
    };
    EXPECT_EQ(Frame(world), (Names{"A", "B", "C"}));
    EXPECT_EQ(Frame(world), (Names{"B"}));

    // B brings A back and pauses and unpauses C within one pass: the pass itself is unchanged.
    b->onTick = [&] {
        a->PauseTicks(false);
        c->PauseTicks(false);
        c->PauseTicks(true);
        b->onTick = nullptr;
    };
    EXPECT_EQ(Frame(world), (Names{"B"}));
    EXPECT_EQ(Frame(world), (Names{"A", "B"}));
}

TEST(PausedTicks, AComponentDestroyedWhilePausedOrPausingIsGoneForGood) {
    TestWorld world;
    Ticker* a = world.Make("A")->AddComponent<Ticker>();
    Ticker* b = world.Make("B")->AddComponent<Ticker>();
    world.Make("C")->AddComponent<Ticker>();
    Frame(world);

    a->PauseTicks(true);
    engine::Destroy(a);
    // B asks to come back and is destroyed at once in the same pass.
    b->PauseTicks(true);
    world.Make("Killer")->AddComponent<Ticker>()->onTick = [&] {
        if (!b) return;
        b->PauseTicks(false);
        world.scene().DestroyImmediate(&b->object());
        b = nullptr;
    };
    EXPECT_EQ(Frame(world), (Names{"C", "Killer"}));
    EXPECT_EQ(Frame(world), (Names{"C", "Killer"}));
}

} // namespace
