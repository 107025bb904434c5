// The tutorial objects that watch stations for the script, and the camera switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "player/InputSwither.h"
#include "player/JoystickInput.h"
#include "tutorial/TutorialCamera.h"
#include "tutorial/TutorialConveyor.h"
#include "tutorial/TutorialConveyorEventSource.h"
#include "unlocking/UnlockableReference.h"

namespace {

// Carries no data or behaviour, so whatever the conveyor learns about an unlocked copy has to come
// through the object this component sits on.
class Station : public engine::Component {};

class TutorialObjects : public ::testing::Test {
protected:
    void SetUp() override {
        reference = world.Make("Unlocks")->AddComponent<UnlockableReference>();
        conveyor = world.Make("TutorialConveyor")->AddComponent<TutorialConveyor>();
        conveyor->Configure(reference);
        // Subscribed before a test can enable or unlock anything, so sent holds each name raised
        // during the test, in order.
        conveyor->EventSended.Subscribe([this](const std::string& name) { sent.push_back(name); });
    }
    // What a buy zone's unlock hands out: the station's first component, on the copy's root.
    TutorialConveyorEventSource* Unlock(bool onLoad) {
        engine::SceneObject* copy = world.Make("CoffinWorkshop");
        auto* station = copy->AddComponent<Station>();
        auto* source = copy->AddComponent<TutorialConveyorEventSource>();
        // The event source is already on the copy when this is raised, so a listener that looks
        // for it on the station's object can find it. The tests check the result straight after,
        // without stepping the world.
        reference->Unlocked.Raise(station, onLoad, "Workshop");
        return source;
    }

    engine::testing::TestWorld world;
    UnlockableReference* reference = nullptr;
    TutorialConveyor* conveyor = nullptr;
    std::vector<std::string> sent;
};

} // namespace

TEST_F(TutorialObjects, UnlockingTheConveyorHidesItAndAnItemIntoItSendsItsName) {
    // Enabling has to come before the unlock: the test below does it the other way round and the
    // station is not picked up.
    conveyor->Enable();
    TutorialConveyorEventSource* source = Unlock(false);
    EXPECT_FALSE(source->object().activeSelf()) << "hidden for the script to pop into view";
    EXPECT_EQ(conveyor->StationObject(), &source->object());
    source->InStartStackAdded.Raise();
    EXPECT_TRUE(conveyor->InCondition()->Completed());
    EXPECT_EQ(sent, std::vector<std::string>{"put_wood_in_conveyor"});
    source->InEndStackAdded.Raise();
    source->FromEndStackRemoved.Raise();
    EXPECT_TRUE(conveyor->OutAddedCondition()->Completed());
    EXPECT_TRUE(conveyor->OutRemovedCondition()->Completed());
    // Only the last name is compared here, so this does not pin down what the end stack's added
    // event sends, if anything.
    EXPECT_EQ(sent.back(), "took_coffin_from_conveyor");
}

TEST_F(TutorialObjects, AConveyorRestoredBeforeTheTutorialIsEnabledIsNeverPickedUp) {
    TutorialConveyorEventSource* source = Unlock(true);
    // The unlock has already been raised by now, and enabling does not catch up on it. The copy
    // stays visible, and its later events complete no condition and send no name.
    conveyor->Enable();
    EXPECT_TRUE(source->object().activeSelf());
    EXPECT_EQ(conveyor->StationObject(), nullptr);
    source->InStartStackAdded.Raise();
    EXPECT_FALSE(conveyor->InCondition()->Completed());
    EXPECT_TRUE(sent.empty());
}

TEST_F(TutorialObjects, ShowPlayerHandsTheControlsBackAndEveryOtherShotTakesThem) {
    engine::SceneObject* rig = world.Make("Rig");
    auto* animator = rig->AddComponent<engine::Animator>();
    auto* input = world.Make("Joystick")->AddComponent<JoystickInput>();
    auto* swither = input->object().AddComponent<InputSwither>();
    swither->Configure(input, nullptr, nullptr);
    auto* camera = rig->AddComponent<TutorialCamera>();
    camera->Configure(animator, nullptr, nullptr, swither);
    // One camera and one input go through the whole list, so each row starts from the state the
    // previous one left. Controls must come back after a single shot (ShowCustomer) as well as
    // after two in a row (ShowItemProducer, ShowConveyor).
    const struct {
        const char* trigger;
        bool controls;
    } cases[] = {{"ShowCustomer", false}, {"ShowPlayer", true}, {"ShowItemProducer", false}, {"ShowConveyor", false},
                 {"ShowPlayer", true},    {"ShowSecondCustomer", false}, {"ShowGrave", false}, {"ShowPlayer", true}};
    for (const auto& c : cases) {
        camera->Show(c.trigger);
        EXPECT_EQ(input->enabled(), c.controls) << c.trigger;
    }
}
