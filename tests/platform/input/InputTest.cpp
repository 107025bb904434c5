// What one frame of Input reports for the events fed before it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/testing/TestWorld.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::testing::TestWorld;

namespace {

// Each test feeds raw events, steps the world once to turn them into a frame's snapshot, and then
// reads that snapshot. Feeding alone changes nothing a reader sees.
class InputFrames : public ::testing::Test {
protected:
    TestWorld world;
    // Declared after the world because members are initialised in declaration order and Install
    // needs a finished world.
    Input& input = Input::Install(world);
};

TEST_F(InputFrames, APressAndReleaseBetweenTwoFramesIsOneTapOfThatFrame) {
    // Both events land in the same gap between frames. Comparing only the button's state from
    // frame to frame would miss the tap, since it is up before and after.
    input.FeedPointerDown({100, 700});
    input.FeedPointerUp({100, 700});
    world.Step();
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    // Window rows count from the top; readers get y up.
    EXPECT_EQ(input.PointerPressPosition(), glm::vec2(100, 20));

    // A step with nothing fed must clear both edges, otherwise one tap would be acted on twice.
    world.Step();
    EXPECT_FALSE(input.PointerPressedThisFrame());
    EXPECT_FALSE(input.PointerReleasedThisFrame());
}

TEST_F(InputFrames, EventsFedDuringAFrameWaitForTheNext) {
    // Row 10 in a window 720 high reads as y = 710, and the later move changes x alone, so a leak
    // of new events into the current snapshot would show as x = 30.
    input.FeedPointerDown({10, 10});
    world.Step();
    input.FeedPointerMove({30, 10});
    input.FeedPointerUp({30, 10});
    // Still this frame's snapshot: held at the press point.
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 710));
    world.Step();
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 710));
}

TEST_F(InputFrames, TheInterfaceHearsPressesAndReleasesInTheOrderTheyHappened) {
    std::vector<std::string> heard;
    input.PointerPressed.Subscribe([&](glm::vec2 p) { heard.push_back("press " + std::to_string(int(p.x))); });
    input.PointerReleased.Subscribe([&](glm::vec2 p) { heard.push_back("release " + std::to_string(int(p.x))); });

    // The two positions differ so that each callback proves it got the place of its own event, not
    // the pointer's final place.
    input.FeedPointerDown({10, 0});
    input.FeedPointerUp({20, 0});
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"press 10", "release 20"}));

    // The pointer is held at the start and at the end of the second frame, so only a record of the
    // events in order can report the release at 40 before the press at 50.
    heard.clear();
    input.FeedPointerDown({30, 0});
    world.Step();
    input.FeedPointerUp({40, 0}); // the old press ends and a new one starts before the next frame
    input.FeedPointerDown({50, 0});
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"press 30", "release 40", "press 50"}));
    EXPECT_TRUE(input.PointerHeld());
}

TEST_F(InputFrames, PointerMovedIsHeardOnlyInFramesWhereThePointerMoved) {
    std::vector<std::string> heard;
    input.PointerMoved.Subscribe([&](glm::vec2 p) { heard.push_back(std::to_string(int(p.x))); });
    struct Step {
        const char* fed; // "move x", "press x", "release x" or "" for nothing
        float x;
        std::vector<std::string> expected;
    };
    // The rows form one continuous sequence on the same input: each expectation depends on where
    // the row before left the pointer, so reordering them changes the results. The release at 90
    // counts as a move because the pointer last rested at 70.
    const Step steps[] = {
        {"", 0, {}},                // no pointer yet
        {"move", 40, {"40"}},       //
        {"", 0, {}},                // resting
        {"move", 40, {}},           // fed again at the same place
        {"move", 70, {"70"}},       //
        {"press", 70, {}},          // a press in place is a press, not a move
        {"release", 90, {"90"}},    // a drag that ends elsewhere
        {"", 0, {}},                //
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.fed << " " << s.x);
        heard.clear();
        // Copied into a string so that the comparisons below look at the text and not at pointer
        // addresses.
        const std::string fed = s.fed;
        if (fed == "move") input.FeedPointerMove({s.x, 100});
        if (fed == "press") input.FeedPointerDown({s.x, 100});
        if (fed == "release") input.FeedPointerUp({s.x, 100});
        world.Step();
        EXPECT_EQ(heard, s.expected);
    }
}

TEST_F(InputFrames, KeysReportEdgesOnceAndIgnoreAutoRepeat) {
    input.FeedKey(Key::G, true);
    world.Step();
    EXPECT_TRUE(input.KeyPressedThisFrame(Key::G));
    EXPECT_TRUE(input.KeyHeld(Key::G));

    input.FeedKey(Key::G, true); // repeat
    world.Step();
    EXPECT_FALSE(input.KeyPressedThisFrame(Key::G));
    EXPECT_TRUE(input.KeyHeld(Key::G));

    // The key went down two frames ago, and the repeat in between must not have disturbed its held
    // state, so this single up gives exactly one release edge.
    input.FeedKey(Key::G, false);
    input.FeedKey(4000, true); // beyond any scancode: ignored, not a crash
    world.Step();
    EXPECT_TRUE(input.KeyReleasedThisFrame(Key::G));
    EXPECT_FALSE(input.KeyHeld(Key::G));
}

TEST_F(InputFrames, TheFirstFingerOwnsThePointerAndOthersAreIgnored) {
    // With multi-touch off, the second finger is not even counted: TouchCount stays 1 and the
    // pointer stays at finger 1, row 100, which is y = 720 - 100 = 620.
    input.SetMultiTouchEnabled(false);
    input.FeedTouchDown(1, {100, 100});
    input.FeedTouchDown(2, {900, 100});
    input.FeedPointerDown({500, 500}); // the mouse cannot take it either
    input.FeedTouchMove(2, {950, 100});
    world.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 620));

    // Lifting a finger that does not own the pointer must not end the owner's press.
    input.FeedTouchUp(2, {950, 100});
    world.Step();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerReleasedThisFrame());

    // No move is fed before this, so the new x of 120 has to come from the release event itself.
    input.FeedTouchUp(1, {120, 100});
    world.Step();
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 620));
}

TEST_F(InputFrames, GamepadStickHasARadialDeadZoneAndPointsUpForward) {
    struct Case {
        glm::vec2 fed; // SDL's convention: y down
        glm::vec2 expected;
    };
    // The dead zone is measured on the stick's length, not per axis: (0.1, 0.1) is about 0.14
    // long, below 0.2, and gives zero. (1, 1) is about 1.41 long, so it is cut to length 1, and
    // its y changes sign.
    const Case cases[] = {
        {{0.f, -1.f}, {0.f, 1.f}},   // pushed away from the player
        {{0.1f, 0.1f}, {0.f, 0.f}},  // resting off centre
        {{0.6f, 0.f}, {0.5f, 0.f}},  // (0.6 - 0.2) / 0.8
        {{1.f, 1.f}, {0.70710677f, -0.70710677f}},
    };
    input.FeedGamepadConnected(true);
    // Both axes are fed for every case, since an axis keeps its last value and would otherwise
    // leak into the next one.
    for (const Case& c : cases) {
        input.FeedGamepadAxis(GamepadAxis::LeftX, c.fed.x);
        input.FeedGamepadAxis(GamepadAxis::LeftY, c.fed.y);
        world.Step();
        EXPECT_NEAR(input.GamepadLeftStick().x, c.expected.x, 1e-5f) << c.fed.x << "," << c.fed.y;
        EXPECT_NEAR(input.GamepadLeftStick().y, c.expected.y, 1e-5f) << c.fed.x << "," << c.fed.y;
    }
}

TEST_F(InputFrames, DisconnectingThePadCentresItAndReleasesItsButtons) {
    input.FeedGamepadConnected(true);
    input.FeedGamepadAxis(GamepadAxis::LeftY, -1.f);
    input.FeedGamepadButton(GamepadButton::A, true);
    world.Step();
    // Neither a centred axis nor a button release is fed, so both must follow from the disconnect
    // itself. The button still gives a release edge, so code waiting for one is not left hanging.
    input.FeedGamepadConnected(false);
    world.Step();
    EXPECT_FALSE(input.GamepadConnected());
    EXPECT_EQ(input.GamepadLeftStick(), glm::vec2(0.f));
    EXPECT_TRUE(input.GamepadButtonReleasedThisFrame(GamepadButton::A));
}

TEST_F(InputFrames, WheelNotchesAddUpUntilTheNextFrameWhichRaisesThemOnceAtThePointer) {
    std::vector<std::string> heard;
    input.PointerPressed.Subscribe([&](glm::vec2) { heard.push_back("press"); });
    input.WheelTurned.Subscribe([&](glm::vec2 p, float notches) {
        heard.push_back("wheel " + std::to_string(int(p.x)) + " " + std::to_string(notches));
    });
    input.FeedPointerMove({40, 0});
    input.FeedWheel(1.f);
    input.FeedPointerDown({40, 0});
    input.FeedWheel(0.5f);
    input.FeedWheel(std::numeric_limits<float>::quiet_NaN()); // ignored, never poisons the sum
    // The press is heard before the wheel although a notch was fed first: the notches are raised
    // as one sum, 1 + 0.5 = 1.5, after the pointer event.
    world.Step();
    EXPECT_FLOAT_EQ(input.WheelThisFrame(), 1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "wheel 40 " + std::to_string(1.5f)}));

    heard.clear();
    world.Step();
    EXPECT_EQ(input.WheelThisFrame(), 0.f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputFrames, LosingFocusReleasesEverythingHeld) {
    input.FeedKey(Key::W, true);
    input.FeedPointerDown({5, 5});
    world.Step();
    // No key-up or pointer-up follows, so the releases must come from the focus loss. Without them
    // W would stay held until it was pressed and released again.
    input.FeedFocusLost();
    world.Step();
    EXPECT_TRUE(input.KeyReleasedThisFrame(Key::W));
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.KeyHeld(Key::W));
}

} // namespace
