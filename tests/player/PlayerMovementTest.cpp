// From the stick to the player's walk: speed, facing, the run animation, and letting go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "PlayerFixture.h"
#include "platform/physics/PhysicsWorld.h"

using engine::testing::TestWorld;

namespace {

// Asks the joystick input during the frame's updates what a tap zone asks it.
class TapZoneProbe : public engine::Component {
public:
    explicit TapZoneProbe(const IJoystickTapSource* input) : _input(input) {}
    void OnTick(float) override {
        stoppedMoving.push_back(_input->StoppedMoving());
        taps.push_back(_input->PointerReleasedThisFrame() && !_input->IsMoving() && !_input->StoppedMoving());
    }
    std::vector<bool> stoppedMoving;
    std::vector<bool> taps;

private:
    const IJoystickTapSource* _input;
};

class PlayerWalk : public ::testing::Test {
protected:
    TestWorld world;
    PlayerFixture p{world};
};

TEST_F(PlayerWalk, DeflectionAndUpgradeScaleTheSpeed) {
    struct Case {
        const char* what;
        float pixels; // drag straight up
        float upgrade;
        float expectedSpeed;
        float expectedAnimSpeed;
    };
    const Case cases[] = {
        {"full stick", 100.f, 1.f, PlayerFixture::kSpeed, 1.f},
        {"half stick", 50.f, 1.f, PlayerFixture::kSpeed * 0.5f, 0.5f},
        {"speed upgrade", 100.f, 1.5f, PlayerFixture::kSpeed * 1.5f, 1.f},
    };
    for (const Case& c : cases) {
        p.movement->OnModificationUpdate(c.upgrade);
        p.HoldUp(c.pixels);
        EXPECT_TRUE(p.movement->IsMoving()) << c.what;
        const glm::vec3 v = p.body->velocity();
        EXPECT_NEAR(v.z, c.expectedSpeed, 1e-4f) << c.what;
        EXPECT_NEAR(v.x, 0.f, 1e-4f) << c.what;
        EXPECT_EQ(v.y, 0.f) << c.what;
        EXPECT_NEAR(p.animator->GetFloat("Speed"), c.expectedAnimSpeed, 1e-5f) << c.what;
        p.Release({640, 400 - c.pixels});
        p.world.Step();
    }
}

TEST_F(PlayerWalk, TheModelTurnsToTheWayOfTravelAtOnce) {
    p.input.FeedKey(engine::Key::D, true);
    world.Step();
    const glm::vec3 forward = p.model->transform().forward();
    EXPECT_NEAR(forward.x, 1.f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.f, 1e-5f);
    // The body is not turned: only the model is.
    EXPECT_NEAR(p.player->transform().forward().z, 1.f, 1e-5f);
}

TEST_F(PlayerWalk, LettingGoStopsAndStoppedMovingLastsOneFrame) {
    auto* probe = world.Make("Zone")->AddComponent<TapZoneProbe>(p.joystickInput);
    int moved = 0;
    p.joystickInput->Moved.Subscribe([&] { ++moved; });

    p.HoldUp(100.f);
    ASSERT_GT(moved, 0);
    const int movedBeforeRelease = moved;
    p.Release({640, 300});
    world.Step(); // the release frame
    world.Step();

    EXPECT_EQ(moved, movedBeforeRelease); // Move is not called on the release frame
    EXPECT_FALSE(p.movement->IsMoving());
    EXPECT_EQ(p.body->velocity(), glm::vec3(0.f));
    EXPECT_EQ(p.animator->GetFloat("Speed"), 0.f);
    // Frames: press, move, release, after. The release that ends a drag is no tap.
    EXPECT_EQ(probe->stoppedMoving, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(probe->taps, (std::vector<bool>{false, false, false, false}));
}

TEST_F(PlayerWalk, AReleaseWithoutADragIsATap) {
    auto* probe = world.Make("Zone")->AddComponent<TapZoneProbe>(p.joystickInput);
    p.PressAt({640, 400});
    world.Step();
    p.Release({642, 401}); // within the dead zone
    world.Step();
    EXPECT_EQ(probe->taps, (std::vector<bool>{false, true}));
    EXPECT_FALSE(p.movement->IsMoving());
}

TEST_F(PlayerWalk, AWallStopsThePlayer) {
    world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    engine::SceneObject* wall = world.Make("Wall");
    wall->transform().SetPosition({0, 0, 3});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 2, 1});

    p.input.FeedKey(engine::Key::W, true);
    world.RunFor(3.f); // 12 units of walking if nothing were in the way
    const float z = p.player->transform().position().z;
    EXPECT_GT(z, 1.5f);  // it walked up to the wall...
    EXPECT_LT(z, 2.05f); // ...and not into it (faces meet at z = 2)
    EXPECT_TRUE(p.movement->IsMoving());
}

// A wall whose face toward the player is the plane x = 2, the player's box (1 wide) starting at x 0.
class PlayerAtAWall : public PlayerWalk {
protected:
    PlayerAtAWall() {
        world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
        engine::SceneObject* wall = world.Make("Wall");
        wall->transform().SetPosition({2.2f, 0, 0});
        wall->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 2, 40});
    }
    static constexpr float kFace = 2.f - 0.5f; // the player's centre when it touches the wall
};

TEST_F(PlayerAtAWall, WalkingDiagonallyIntoItSlidesAtTheFullSpeedAlongIt) {
    p.input.FeedKey(engine::Key::W, true);
    p.input.FeedKey(engine::Key::D, true);
    world.RunFor(1.f); // at the wall after 0.43 s
    const glm::vec3 before = p.player->transform().position();
    world.RunFor(1.f);
    const glm::vec3 after = p.player->transform().position();
    const float along = PlayerFixture::kSpeed * std::sqrt(0.5f); // the stick's share along the wall
    EXPECT_NEAR(after.z - before.z, along, 0.05f * along);
    EXPECT_NEAR(after.x, kFace, 0.02f);
}

TEST_F(PlayerAtAWall, NeitherATenfoldTimeScaleNorAHugeSpeedTakeItThroughTheWall) {
    world.clock().SetTimeScale(10.f);
    p.movement->OnModificationUpdate(37.5f); // 150 units/s: 3 units per physics step if unchecked
    p.input.FeedKey(engine::Key::D, true);
    float deepest = -10.f;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        deepest = std::max(deepest, p.player->transform().position().x - kFace);
    }
    EXPECT_LT(deepest, PlayerMovement::kMaxStepDistance);
    EXPECT_NEAR(p.player->transform().position().x, kFace, 0.02f); // and it stands against it
}

TEST_F(PlayerWalk, OnlyOneTouchIsTrackedOnceTheJoystickInputWakes) {
    EXPECT_FALSE(p.input.multiTouchEnabled());
}

} // namespace
