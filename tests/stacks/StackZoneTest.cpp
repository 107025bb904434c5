// Which stack a zone serves and when it steps.
#include "StackFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "stacks/GridStackHolders.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackPresenterTrigger.h"

using stacktest::StackFixture;

namespace {

constexpr float kStep = 0.02f; // one physics step per frame

// Logs its steps instead of moving items. A test can change whether a step is possible and how
// long it takes while the zone is running. The default of 0.1 s is five frames of kStep.
class CountingZone : public TimerStackInteractableZone {
public:
    bool possible = true;
    float stepTime = 0.1f;
    std::vector<std::pair<StackPresenter*, uint64_t>> steps; // who, on which frame

    float InteracionTime() const override { return stepTime; }

protected:
    bool CanInteract(StackPresenter*) override { return possible; }
    void InteractAction(StackPresenter* stack) override { steps.emplace_back(stack, engine::Time::frameCount()); }
};

// A step is always possible here, so the number of taps depends on the joystick and on whether a
// stack is being served.
class TapZone : public ClickStackInteractableZone {
public:
    int taps = 0;

protected:
    bool CanInteract(StackPresenter*) override { return true; }
    void InteractAction(StackPresenter*) override { ++taps; }
};

// The flags keep their value until a test changes them, so "released this frame" stays true over
// several frames if it is left set.
struct FakeJoystick : engine::Component, IJoystickTapSource {
    bool released = false, moving = false, stopped = false;
    bool PointerReleasedThisFrame() const override { return released; }
    bool IsMoving() const override { return moving; }
    bool StoppedMoving() const override { return stopped; }
};

class StackZoneTest : public StackFixture {
protected:
    // Asks for the physics world before a test makes its first collider.
    StackZoneTest() { world.physics(); }

    template <class Zone> Zone* MakeZone(float enableDelay = 0.f) {
        engine::SceneObject* o = world.Make("Zone");
        // Activation is held back until the trigger has its delay and the zone its trigger, so
        // that neither starts half set up.
        o->HoldActivation();
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(2.f));
        auto* trigger = o->AddComponent<StackPresenterTrigger>();
        trigger->SetEnableDelay(enableDelay);
        auto* zone = o->AddComponent<Zone>();
        zone->SetTrigger(trigger);
        o->ReleaseActivation();
        return zone;
    }
    // A stack with a collider and a kinematic body, which the tests move in and out of the zone by
    // setting its position.
    StackPresenter* Character(const std::string& name, glm::vec3 at) {
        StackPresenter* s = MakeStack<SingleLayerStackHolder>(5, {&any}).first;
        s->object().SetName(name);
        s->transform().SetPosition(at);
        s->object().AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        s->object().AddComponent<engine::RigidBody>()->SetKinematic(true);
        return s;
    }
    void Frames(int n) { world.RunFrames(n, kStep); }
};

// Bob is inside while Ann is served and gets no steps. When she leaves he has nothing new to
// enter, so the zone has to pick him up from the report that he is still there.
TEST_F(StackZoneTest, ServesTheFirstStackAndTheNextOneTakesOverFromAStayReport) {
    auto* zone = MakeZone<CountingZone>();
    StackPresenter* ann = Character("Ann", {0, 0, 0});
    // One frame alone with the zone makes Ann the first to enter.
    Frames(1);
    StackPresenter* bob = Character("Bob", {0.5f, 0, 0});
    Frames(12); // 0.24 s: two steps for Ann
    EXPECT_EQ(zone->EnteredStack.Get(), ann);
    ASSERT_EQ(zone->steps.size(), 2u);
    EXPECT_EQ(zone->steps[0].first, ann);

    ann->transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(zone->EnteredStack.Get(), bob);
    const uint64_t takeover = engine::Time::frameCount();
    Frames(10);
    ASSERT_EQ(zone->steps.size(), 4u);
    EXPECT_EQ(zone->steps[2].first, bob);
    // A step time is five frames. The takeover may have come one frame before the number was read,
    // so four is the least that still means a full countdown.
    EXPECT_GE(zone->steps[2].second - takeover, 4u); // a full step time after the takeover
}

// Three frames inside, then four more after coming back, make 0.14 s in all. A countdown that was
// merely paused would have stepped by then, but a fresh one has only reached 0.08 s.
TEST_F(StackZoneTest, LeavingBeforeTheCountdownEndsStepsNothingAndComingBackStartsAfresh) {
    auto* zone = MakeZone<CountingZone>();
    StackPresenter* ann = Character("Ann", {0, 0, 0});
    Frames(3);
    ann->transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_FALSE(zone->EnteredStack);
    ann->transform().SetPosition({0, 0, 0});
    Frames(4);
    EXPECT_TRUE(zone->steps.empty());
    Frames(3);
    EXPECT_EQ(zone->steps.size(), 1u);
}

// The 0.4 s spent waiting earn nothing: the countdown of 0.1 s begins when the step becomes
// possible, so the step comes no sooner than five frames later.
TEST_F(StackZoneTest, AnImpossibleStepStartsCountingWhenItBecomesPossible) {
    auto* zone = MakeZone<CountingZone>();
    zone->possible = false;
    Character("Ann", {0, 0, 0});
    Frames(20);
    EXPECT_TRUE(zone->steps.empty());
    zone->possible = true;
    const uint64_t from = engine::Time::frameCount();
    Frames(8);
    ASSERT_EQ(zone->steps.size(), 1u);
    EXPECT_GE(zone->steps[0].second - from, 5u); // 0.1 s of counting after the wait saw it
}

// Being possible at the start of the countdown is not enough. The zone has to ask again at its
// end, and then wait without acting until the answer changes.
TEST_F(StackZoneTest, AStepThatBecameImpossibleDuringTheCountdownWaitsInsteadOfActing) {
    auto* zone = MakeZone<CountingZone>();
    Character("Ann", {0, 0, 0});
    Frames(2); // counting
    zone->possible = false; // e.g. another zone filled the stack meanwhile
    Frames(10);
    EXPECT_TRUE(zone->steps.empty());
    zone->possible = true;
    Frames(8);
    EXPECT_EQ(zone->steps.size(), 1u);
}

TEST_F(StackZoneTest, AStepTimeOfZeroStepsOncePerFrameAndTheTimeIsReadAtEachStart) {
    auto* zone = MakeZone<CountingZone>();
    zone->stepTime = 0.f;
    Character("Ann", {0, 0, 0});
    Frames(2);
    const size_t before = zone->steps.size();
    Frames(5);
    // With no time to wait there is one step per frame and not an endless run of them within one
    // frame.
    EXPECT_EQ(zone->steps.size() - before, 5u);
    zone->stepTime = 0.2f; // an upgrade lands: from the next countdown on
    const size_t at = zone->steps.size();
    // The new time of 0.2 s is ten frames. In eleven frames there can be one step from the
    // countdown already begun with the old time and one after a full new one.
    Frames(11);
    EXPECT_LE(zone->steps.size() - at, 2u);
}

// Disabling drops both the countdown and the stack. Ann never moves, so after the zone is enabled
// again she can come back only through a stay report, and the countdown starts from zero.
TEST_F(StackZoneTest, DisablingTheZoneForgetsTheStackAndNeverStepsWithoutOne) {
    auto* zone = MakeZone<CountingZone>();
    Character("Ann", {0, 0, 0});
    Frames(3);
    zone->SetEnabled(false);
    Frames(20);
    EXPECT_TRUE(zone->steps.empty());
    EXPECT_FALSE(zone->EnteredStack);
    zone->SetEnabled(true);
    Frames(8); // picked up again by the next stay report
    EXPECT_EQ(zone->steps.size(), 1u);
}

// The delay of 0.5 s is 25 frames. After 10 frames the trigger is still off, and after 30 it has
// found the stack that stood there all along.
TEST_F(StackZoneTest, ADelayedTriggerSwitchesOnLater) {
    auto* zone = MakeZone<CountingZone>(0.5f);
    Character("Ann", {0, 0, 0});
    Frames(10);
    EXPECT_FALSE(zone->EnteredStack);
    Frames(20);
    EXPECT_TRUE(zone->EnteredStack);
}

TEST_F(StackZoneTest, TapsCountOnlyOffTheJoystickAndWithAStackServed) {
    auto* zone = MakeZone<TapZone>();
    auto* stick = world.Make("Stick")->AddComponent<FakeJoystick>();
    zone->SetJoystickInput(stick);
    stick->released = true;
    Frames(2);
    EXPECT_EQ(zone->taps, 0); // nobody inside
    Character("Ann", {0, 0, 0});
    // The release is cleared while Ann enters, so that her arrival does not count as a tap before
    // the cases begin.
    stick->released = false;
    Frames(2);
    struct Case {
        bool released, moving, stopped;
        int taps;
    };
    // A release counts only if the stick is neither moving nor has just stopped, which tells a tap
    // from the end of a drag. The last case has no release at all.
    for (const Case& c : {Case{true, false, false, 1}, Case{true, false, true, 0}, Case{true, true, false, 0},
                          Case{false, false, false, 0}}) {
        const int before = zone->taps;
        stick->released = c.released;
        stick->moving = c.moving;
        stick->stopped = c.stopped;
        Frames(1);
        EXPECT_EQ(zone->taps - before, c.taps) << c.released << c.moving << c.stopped;
    }
}

TEST_F(StackZoneTest, TheFloorMarkingCompletesEachAnimationBeforeTheNext) {
    engine::SceneObject* o = world.Make("View");
    engine::SceneObject* underlay = world.Make("Underlay", o);
    auto* view = o->AddComponent<StackInteractableZoneView>();
    view->SetUnderlay(underlay);
    Frames(1);
    view->Enter();
    Frames(2);
    view->Exit(); // the growth is completed at once, then it shrinks back
    Frames(1);
    // One frame into the shrinking the scale lies strictly between 1 and 1.1, so it is neither
    // back at rest nor still at 1.1.
    EXPECT_LT(underlay->transform().localScale().x, 1.1f);
    EXPECT_GT(underlay->transform().localScale().x, 1.0f);
    Frames(20);
    // The underlay must return to exactly its resting scale, and not to a size caught in the
    // middle of the growth that Exit cut short.
    stacktest::ExpectNear(underlay->transform().localScale(), glm::vec3(1.f));
}

} // namespace
