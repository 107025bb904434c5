// The steering direction the joystick makes of the pointer, the keys and the pad.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/testing/TestWorld.h"

using engine::GamepadAxis;
using engine::Input;
using engine::Key;
using engine::OnScreenJoystick;
using engine::testing::TestWorld;

namespace {

// One over the square root of two: each component of a unit vector at 45 degrees.
constexpr float kDiagonal = 0.70710677f;

class Joystick : public ::testing::Test {
protected:
    // Runs after the members below are built, so the world and its input exist before the joystick
    // is added. The fixed radius and dead zone are what the expected numbers in the drag tests
    // rest on.
    void SetUp() override {
        stick = world.Make("Joystick")->AddComponent<OnScreenJoystick>();
        stick->SetRadius(100.f);
        stick->SetDeadZone(10.f);
    }
    void ExpectDirection(glm::vec2 expected, const char* what) {
        EXPECT_NEAR(stick->Direction().x, expected.x, 1e-5f) << what;
        EXPECT_NEAR(stick->Direction().y, expected.y, 1e-5f) << what;
    }
    // Window coordinates: moving "up" the screen means a smaller row.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // The press gets a frame of its own, so the drag's start is settled before the pointer
        // moves away from it.
        input.FeedPointerDown(from);
        world.Step();
        input.FeedPointerMove(to);
        world.Step();
    }

    TestWorld world;
    Input& input = Input::Install(world);
    OnScreenJoystick* stick = nullptr;
};

TEST_F(Joystick, KeysAndPadSteerTheSameStick) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        glm::vec2 pad; // as fed, y down
        glm::vec2 expected;
    };
    // In the last row the pad's 0.6 shrinks to (0.6 - 0.2) / 0.8 = 0.5 once its dead zone is taken
    // off, so the keys' full length of 1 wins and the pad's upward push is not mixed in.
    const Case cases[] = {
        {"W", {Key::W}, {}, {0, 1}},
        {"pad up", {}, {0, -1}, {0, 1}},
        {"Up arrow", {Key::Up}, {}, {0, 1}},
        {"A", {Key::A}, {}, {-1, 0}},
        {"pad left", {}, {-1, 0}, {-1, 0}},
        {"W+D diagonal is unit length", {Key::W, Key::D}, {}, {kDiagonal, kDiagonal}},
        {"Down+Left", {Key::Down, Key::Left}, {}, {-kDiagonal, -kDiagonal}},
        {"opposite keys cancel", {Key::A, Key::D}, {}, {0, 0}},
        {"pad in its dead zone", {}, {0.1f, 0.f}, {0, 0}},
        {"full keys beat a half pad", {Key::D}, {0.f, -0.6f}, {1, 0}},
    };
    input.FeedGamepadConnected(true);
    for (const Case& c : cases) {
        for (Key k : c.keys) input.FeedKey(k, true);
        input.FeedGamepadAxis(GamepadAxis::LeftX, c.pad.x);
        input.FeedGamepadAxis(GamepadAxis::LeftY, c.pad.y);
        world.Step();
        ExpectDirection(c.expected, c.what);
        EXPECT_EQ(stick->IsMoved(), c.expected != glm::vec2(0.f)) << c.what;
        EXPECT_FALSE(stick->Visible()) << c.what; // only a drag draws the stick
        // Takes effect in the next case's step, together with that case's own keys. Without it W
        // from the first row would steer all later rows.
        for (Key k : c.keys) input.FeedKey(k, false);
    }
}

TEST_F(Joystick, ADragScalesByTheRadiusBeyondTheDeadZone) {
    struct Case {
        const char* what;
        glm::vec2 to; // window position, drag starts at (600, 400)
        glm::vec2 expected;
    };
    // The offset is divided by the radius without subtracting the dead zone: 50 / 100 gives 0.5. A
    // drag of 200 is cut to 1, and one of 5 lies below the dead zone of 10 and gives zero, though
    // the stick is still drawn.
    const Case cases[] = {
        {"half the radius up", {600, 350}, {0, 0.5f}},
        {"past the radius clamps to 1", {800, 400}, {1, 0}},
        {"inside the dead zone", {605, 400}, {0, 0}},
    };
    for (const Case& c : cases) {
        Drag({600, 400}, c.to);
        ExpectDirection(c.expected, c.what);
        EXPECT_TRUE(stick->Visible()) << c.what;
        // Ends the drag so that the next case starts with a new press and a new base.
        input.FeedPointerUp(c.to);
        world.Step();
        EXPECT_FALSE(stick->IsMoved()) << c.what;
        EXPECT_FALSE(stick->Visible()) << c.what;
    }
}

TEST_F(Joystick, TheStickFloatsWhereTheDragBeganAndTheKnobStaysWithinTheRadius) {
    Drag({300, 300}, {300, 600}); // 300 px down the screen
    // The base is the press point with y up, 720 - 300 = 420. The pointer ends at y = 120, but the
    // knob stops one radius below the base, at 320.
    EXPECT_EQ(stick->BasePosition(), glm::vec2(300, 420));
    EXPECT_EQ(stick->KnobPosition(), glm::vec2(300, 320));
    EXPECT_EQ(stick->Radius(), 100.f);
    ExpectDirection({0, -1}, "down");
}

TEST_F(Joystick, ADragThatBeginsOverTheInterfaceDoesNotSteer) {
    // The position passed in has y up, so the press at row 50 is y = 670 and inside the bar. The
    // drag ends at y = 320, outside it, which shows that the starting point decides.
    input.isOverInterface = [](glm::vec2 p) { return p.y > 600.f; }; // a top bar
    Drag({600, 50}, {600, 400});
    EXPECT_FALSE(stick->IsMoved());
    EXPECT_FALSE(stick->Visible());
    input.FeedPointerUp({600, 400});
    world.Step();
    EXPECT_TRUE(input.PointerReleasedThisFrame()); // still a release for whoever wants taps

    Drag({600, 400}, {600, 300}); // the same drag below the bar steers
    ExpectDirection({0, 1}, "below the bar");
}

TEST_F(Joystick, ATapIsAPointerReleaseButNeverAMove) {
    input.FeedPointerDown({640, 360});
    world.Step();
    EXPECT_FALSE(stick->IsMoved());
    input.FeedPointerUp({640, 360});
    world.Step();
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(stick->IsMoved());
}

TEST_F(Joystick, HiddenReportsNothingUntilShownAndANewPress) {
    Drag({600, 400}, {600, 300});
    // Fed but not yet stepped, so the key arrives while the stick is hidden. Hiding has to silence
    // both the running drag and the keys.
    input.FeedKey(Key::W, true);
    stick->Hide();
    EXPECT_FALSE(stick->IsMoved()); // at once, not from the next frame
    world.Step();
    EXPECT_FALSE(stick->IsMoved());
    EXPECT_FALSE(stick->Visible());

    stick->Show();
    // The key must go up here, or it would steer the shown stick and hide whether the old drag,
    // whose pointer is still down, had come back.
    input.FeedKey(Key::W, false);
    input.FeedPointerMove({600, 250}); // the old drag does not come back
    world.Step();
    EXPECT_FALSE(stick->IsMoved());
}

TEST_F(Joystick, ADisabledJoystickIsNotMoved) {
    input.FeedKey(Key::D, true);
    world.Step();
    // Proves that the key steers at all. It stays down afterwards, so the later false can only
    // come from disabling.
    ASSERT_TRUE(stick->IsMoved());
    stick->SetEnabled(false);
    world.Step();
    EXPECT_FALSE(stick->IsMoved());
}

} // namespace
