// Switching the player's input off and on: by code (camera shows, digging) and by the G/H keys.
#include <gtest/gtest.h>

#include "PlayerFixture.h"

using engine::testing::TestWorld;

namespace {

class InputSwitch : public ::testing::Test {
protected:
    TestWorld world;
    PlayerFixture p{world};
};

TEST_F(InputSwitch, InputOffStopsThePlayerAtOnceAndHidesTheStick) {
    p.HoldUp(100.f);
    ASSERT_TRUE(p.movement->IsMoving());
    ASSERT_TRUE(p.stick->Visible());

    p.swither->Disable();
    EXPECT_FALSE(p.movement->IsMoving()); // not waiting for the next frame
    EXPECT_EQ(p.body->velocity(), glm::vec3(0.f));
    EXPECT_FALSE(p.stick->Visible());
    EXPECT_FALSE(p.joystickInput->enabled());
    EXPECT_FALSE(p.collider->enabled());
    EXPECT_TRUE(p.body->isKinematic());

    p.DragTo({640, 200}); // still holding the finger down
    world.Step();
    EXPECT_FALSE(p.movement->IsMoving());

    p.swither->Enable();
    EXPECT_TRUE(p.joystickInput->enabled());
    EXPECT_TRUE(p.stick->IsShown());
    EXPECT_TRUE(p.collider->enabled());
    EXPECT_FALSE(p.body->isKinematic());
    world.Step();
    EXPECT_FALSE(p.movement->IsMoving()); // the old drag needs a new press
}

TEST_F(InputSwitch, JoystickOnlyLeavesThePlayerInTheWorld) {
    p.swither->DisableOnlyJoystick();
    EXPECT_FALSE(p.joystickInput->enabled());
    EXPECT_FALSE(p.stick->IsShown());
    EXPECT_TRUE(p.collider->enabled());
    EXPECT_FALSE(p.body->isKinematic());
}

TEST_F(InputSwitch, GSwitchesOffAndHSwitchesOn) {
    p.input.FeedKey(engine::Key::G, true);
    world.Step();
    EXPECT_FALSE(p.joystickInput->enabled());
    EXPECT_TRUE(p.body->isKinematic());

    p.input.FeedKey(engine::Key::G, false);
    p.input.FeedKey(engine::Key::H, true);
    world.Step();
    EXPECT_TRUE(p.joystickInput->enabled());
    EXPECT_FALSE(p.body->isKinematic());

    p.input.FeedKey(engine::Key::W, true);
    world.Step();
    EXPECT_TRUE(p.movement->IsMoving());
}

} // namespace
