// The state machine: which transition wins, what entering and leaving a state does.
#include <gtest/gtest.h>

#include <vector>

#include "ai/AICharacter.h"
#include "ai/State.h"
#include "ai/Transition.h"
#include "platform/services/Random.h"
#include "platform/testing/TestWorld.h"

namespace {

// Counts its visits: its "work" is the enable hook.
class WorkState : public State {
public:
    int entered = 0, exited = 0;
    void OnEnable() override { ++entered; }
    void OnDisable() override { ++exited; }
};

// Ready when the test says so; counts its Enable() calls.
class FlagTransition : public Transition {
public:
    int enables = 0;
    void Ready(bool ready = true) { SetNeedTransit(ready); }

protected:
    // Called each time the owning state is entered, which makes the count a measure of entries.
    void Enable() override { ++enables; }
};

class StateMachine : public ::testing::Test {
protected:
    StateMachine() {
        character = world.Make("Character");
        ai = character->AddComponent<AICharacter>();
    }
    WorkState* MakeState() {
        auto* s = character->AddComponent<WorkState>();
        s->SetEnabled(false); // as a template's states start
        // Adding the component and switching it off can run the hooks, so the counts are cleared
        // to hold only what the test causes.
        s->entered = s->exited = 0;
        return s;
    }
    FlagTransition* MakeTransition(State* target) {
        auto* t = character->AddComponent<FlagTransition>();
        // Off from the start, so a transition found enabled later was enabled by its state.
        t->SetEnabled(false);
        t->SetTargetState(target);
        t->enables = 0;
        return t;
    }

    engine::testing::TestWorld world;
    engine::SceneObject* character = nullptr;
    AICharacter* ai = nullptr;
};

TEST_F(StateMachine, RunEntersTheFirstStateAndEnablesItsTransitionsOnly) {
    WorkState* first = MakeState();
    WorkState* other = MakeState();
    FlagTransition* out = MakeTransition(other);
    FlagTransition* otherOut = MakeTransition(first);
    // The two states point at each other through their transitions, so all four objects must exist
    // before either state is configured.
    first->Configure({out});
    other->Configure({otherOut});
    ai->Configure(first, nullptr, nullptr, nullptr);

    ai->Run();
    EXPECT_EQ(ai->CurrentState(), first);
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(out->enabled());
    EXPECT_FALSE(other->enabled());
    EXPECT_FALSE(otherOut->enabled());

    // Ready only sets the verdict; the character acts on it during the next step.
    out->Ready();
    world.Step();
    EXPECT_EQ(ai->CurrentState(), other);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(out->enabled());
    EXPECT_TRUE(other->enabled());
    EXPECT_TRUE(otherOut->enabled());
    EXPECT_EQ(first->exited, 1);
}

TEST_F(StateMachine, OrderedModeTakesTheEarlierOfTwoReadyTransitions) {
    WorkState* start = MakeState();
    WorkState* a = MakeState();
    WorkState* b = MakeState();
    FlagTransition* toA = MakeTransition(a);
    FlagTransition* toB = MakeTransition(b);
    start->Configure({toA, toB});
    ai->Configure(start, nullptr, nullptr, nullptr);
    ai->Run();
    // Raised in the reverse of the list order, so a can win only by its place in the list and not
    // by being ready first.
    toB->Ready();
    toA->Ready();
    EXPECT_EQ(start->GetNextState(), a);
}

TEST_F(StateMachine, AReadyTransitionToNonePlacedFirstHoldsTheCharacter) {
    WorkState* start = MakeState();
    WorkState* b = MakeState();
    FlagTransition* toNone = MakeTransition(nullptr);
    FlagTransition* toB = MakeTransition(b);
    start->Configure({toNone, toB});
    ai->Configure(start, nullptr, nullptr, nullptr);
    ai->Run();
    toNone->Ready();
    toB->Ready();
    // Null means "stay": the search ends at the first ready transition even though it leads
    // nowhere, and toB behind it gets no turn.
    EXPECT_EQ(start->GetNextState(), nullptr);
    world.RunFrames(3);
    EXPECT_EQ(ai->CurrentState(), start);
    // Still one entry after three frames: holding is not the same as entering the state again each
    // frame.
    EXPECT_EQ(start->entered, 1);
}

TEST_F(StateMachine, RandomModeTakesTheOnlyReadyTransitionAndStaysWithNone) {
    WorkState* start = MakeState();
    WorkState* a = MakeState();
    WorkState* b = MakeState();
    WorkState* c = MakeState();
    FlagTransition* toA = MakeTransition(a);
    FlagTransition* toB = MakeTransition(b);
    FlagTransition* toC = MakeTransition(c);
    // The second argument turns on random choice among the ready transitions.
    start->Configure({toA, toB, toC}, true);
    ai->Configure(start, nullptr, nullptr, nullptr);
    ai->Run();
    EXPECT_EQ(start->GetNextState(), nullptr);
    toB->Ready();
    // Repeated because a draw that ignored the verdicts could still hit b once by luck, but hardly
    // twenty times out of three candidates.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(start->GetNextState(), b);
}

TEST_F(StateMachine, RandomModeDrawsAmongEveryReadyTransition) {
    WorkState* start = MakeState();
    WorkState* a = MakeState();
    WorkState* b = MakeState();
    FlagTransition* toA = MakeTransition(a);
    FlagTransition* toB = MakeTransition(b);
    start->Configure({toA, toB}, true);
    ai->Configure(start, nullptr, nullptr, nullptr);
    ai->Run();
    toA->Ready();
    toB->Ready();
    int picksOfA = 0;
    for (int i = 0; i < 400; ++i) picksOfA += start->GetNextState() == a;
    // With an even chance, 400 draws give 200 on average with a standard deviation of 10, so the
    // bounds of 150 and 250 lie five deviations out and a fair draw practically never fails.
    EXPECT_GT(picksOfA, 150);
    EXPECT_LT(picksOfA, 250);
}

TEST_F(StateMachine, ReEnteringTheCurrentStateResetsEveryVerdictAndRestartsTheWork) {
    WorkState* start = MakeState();
    FlagTransition* again = MakeTransition(start);
    FlagTransition* other = MakeTransition(nullptr);
    start->Configure({again, other});
    ai->Configure(start, nullptr, nullptr, nullptr);
    ai->Run();
    other->Ready(); // a verdict that must not survive the restart
    again->Ready();
    // The target is the state already running, and Transit must still leave and enter it in full
    // instead of treating the move as nothing to do.
    ai->Transit(start->GetNextState());
    EXPECT_EQ(ai->CurrentState(), start);
    EXPECT_EQ(start->entered, 2);
    EXPECT_EQ(start->exited, 1);
    EXPECT_FALSE(again->NeedTransit());
    EXPECT_FALSE(other->NeedTransit());
    // One enable comes from Run and one from the re-entry; the transition that was not taken is
    // restarted as well.
    EXPECT_EQ(again->enables, 2);
    EXPECT_EQ(other->enables, 2);
}

TEST_F(StateMachine, EnterAndExitDoNothingWhenAlreadyInThatCondition) {
    WorkState* s = MakeState();
    FlagTransition* t = MakeTransition(nullptr);
    s->Configure({t});
    // The state was never entered, so there is nothing to leave and the exit hook must not run.
    s->Exit();
    EXPECT_EQ(s->exited, 0);
    s->Enter();
    t->Ready();
    s->Enter(); // already enabled: the transition keeps its verdict
    EXPECT_EQ(s->entered, 1);
    EXPECT_TRUE(t->NeedTransit());
}

TEST_F(StateMachine, ACharacterWithNoStateOnlyTicks) {
    // Neither Configure nor Run was called, so the update has to cope with having no current
    // state.
    world.RunFrames(2);
    EXPECT_EQ(ai->CurrentState(), nullptr);
}

} // namespace
