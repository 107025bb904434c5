// A producer revealed by its unlock rule, with the camera show.
#include "ProductionFixture.h"

#include "core/Progress.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "player/LevelCameraAnimation.h"
#include "production/StackableProducerUnlocker.h"
#include "unlocking/UnlockRule.h"

using prodtest::ProductionTest;

namespace {

// Follows a producer from hidden to revealed: the counter feeds the rule, the rule wakes the
// unlocker, and the unlocker either runs the camera show or just grows. The fixture logs each
// animator trigger with its simulated time, so the tests can check both the order and the spacing
// of the show.
class UnlockerTest : public ProductionTest {
protected:
    UnlockerTest() {
        counter.SetSaveKey("ProducersUnlocked");
        // The rule needs a count of 2, so a first Add(1) leaves it unmet and a second one meets
        // it.
        rule.Configure(&counter, 2);
        engine::SceneObject* rig = world.Make("CameraRig");
        camera = rig->AddComponent<engine::VirtualCamera>();
        cameraAnimator = rig->AddComponent<engine::Animator>();
        show = rig->AddComponent<LevelCameraAnimation>();
        show->Configure(camera, cameraAnimator, nullptr);
        cameraAnimator->TriggerSet.Subscribe([this](const std::string& name) { triggers.emplace_back(name, Now()); });
    }
    // The rule is looked at when activation is released: if it does not hold yet, the unlocker
    // switches its own object off, so the counter must be set up before this call.
    StackableProducerUnlocker* Producer(bool needShow) {
        engine::SceneObject* o = world.Make("Rock");
        o->HoldActivation();
        auto* unlocker = o->AddComponent<StackableProducerUnlocker>();
        unlocker->Configure(ItemTemplate("Stone"), &rule, show, needShow);
        o->ReleaseActivation();
        return unlocker;
    }
    // Simulated seconds since frame counting began, so 60 frames are 1.2 s. The tests use
    // differences between two readings.
    float Now() const { return static_cast<float>(engine::Time::frameCount()) * prodtest::kFrame; }

    IntProgress counter;
    UnlockRule rule;
    engine::VirtualCamera* camera;
    engine::Animator* cameraAnimator;
    LevelCameraAnimation* show;
    std::vector<std::pair<std::string, float>> triggers;
};

TEST_F(UnlockerTest, AProducerRevealedWhileWatchedTurnsTheCameraGrowsAndHandsBackAfterOnePointTwoSeconds) {
    StackableProducerUnlocker* unlocker = Producer(true);
    engine::SceneObject& rock = unlocker->object();
    EXPECT_FALSE(rock.activeSelf());
    EXPECT_EQ(unlocker->Type(), StackableType::Stone);
    counter.Add(1);
    Seconds(0.5f);
    EXPECT_FALSE(rock.activeSelf());

    counter.Add(1); // the rule holds now
    // No frame runs between the Add and these checks, so the reveal, the camera target and the
    // first trigger must all happen inside that call.
    const float held = Now();
    EXPECT_TRUE(rock.activeSelf());
    EXPECT_EQ(camera->follow(), &rock);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0].first, "ShowItem");
    Seconds(0.7f); // halfway through the growth
    // The bounds are wide so that the test proves growth is under way without fixing its curve.
    EXPECT_GT(rock.transform().localScale().x, 0.2f);
    EXPECT_LT(rock.transform().localScale().x, 0.9f);
    ASSERT_TRUE(world.RunUntil([&] { return triggers.size() == 2; }, 2.f, prodtest::kFrame));
    EXPECT_EQ(triggers[1].first, "ShowPlayer");
    EXPECT_NEAR(triggers[1].second - held, 1.2f, 0.05f); // each of the two waits ends on a frame boundary
    EXPECT_EQ(rock.transform().localScale(), glm::vec3(1.f));
    counter.Add(1); // no longer listening
    Seconds(1.f);
    EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(UnlockerTest, AProducerWhoseRuleAlreadyHoldsIsThereWithoutAShow) {
    // Counted before the producer exists, so the rule already holds when it wakes.
    counter.Add(2);
    StackableProducerUnlocker* unlocker = Producer(true);
    Seconds(1.5f);
    EXPECT_TRUE(unlocker->object().activeSelf());
    EXPECT_EQ(unlocker->transform().localScale(), glm::vec3(1.f));
    EXPECT_TRUE(triggers.empty());

    // Without a show a hidden one only grows.
    counter.Add(-2);
    // The count is back at 0, so this one starts hidden and the Add(2) below meets the rule in one
    // step.
    StackableProducerUnlocker* quiet = Producer(false);
    counter.Add(2);
    // Longer than the 1.2 s a show takes, so a trigger at its start or its end would have been
    // logged.
    Seconds(1.3f);
    EXPECT_TRUE(quiet->object().activeSelf());
    EXPECT_TRUE(triggers.empty());
}

} // namespace
