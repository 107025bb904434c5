// Borders between locations, bought and restored entrances, and the world button in front of them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "levels/LocationTransition.h"
#include "levels/LocationTransitionTrigger.h"
#include "levels/UnlockButtonRaycast.h"
#include "levels/UnlockWorldSpaceButton.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"

using engine::SceneObject;
using engine::testing::TestWorld;
namespace ui = engine::ui;

namespace {

// Checks what a player meets between locations: borders that report a crossing, entrances that are
// revealed when bought, and the world button in front of them. Player movement is played by
// setting positions or by raising the area's Enter and Exit events, and the results are read from
// subscribed lists, counters and the button's opacity. The button tests feed window coordinates
// into the input layer, which passes presses and releases to the pointer and on to the raycast
// that clicks the button. Fades and the sign's time are sampled on both sides of their end.
TEST(LocationBorders, CrossingIntoALocationAnnouncesItOnceAndItsOtherBordersStaySilent) {
    TestWorld world;
    world.physics();
    auto border = [&](const char* name, float x, Location location) {
        SceneObject* o = world.Make(name);
        o->transform().SetPosition({x, 0.f, 0.f});
        // A border is 1 m wide in x and the player's radius is 0.4, so they touch within 0.9 m of
        // each other's centres. With the borders 5 m apart, the player is never in two at once.
        o->AddComponent<engine::BoxCollider>()->SetSize({1.f, 3.f, 6.f});
        o->AddComponent<LocationTransitionTrigger>()->SetLocation(location);
    };
    border("ShopSide", 0.f, Location::Shop);
    border("GraveyardGate", 5.f, Location::Graveyard);
    border("GraveyardBackGate", 10.f, Location::Graveyard);
    border("CrematoriumGate", 15.f, Location::Crematorium);

    SceneObject* player = world.Make("Player");
    player->transform().SetPosition({-5.f, 0.f, 0.f});
    player->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    player->AddComponent<engine::RigidBody>()->SetKinematic(true);
    auto* tracker = player->AddComponent<PlayerCurrentLocation>(Location::Shop);
    std::vector<Location> entered;
    tracker->EnteredLocation.Subscribe([&](Location l) { entered.push_back(l); });

    const struct {
        float x;
        // The full list of announcements up to that step, not just the new ones, so a step that
        // adds nothing repeats the list before it.
        std::vector<Location> after;
    } walk[] = {
        {0.f, {}}, // a border of the shop, where the player already is
        {5.f, {Location::Graveyard}},
        {7.f, {Location::Graveyard}},
        {10.f, {Location::Graveyard}}, // the second graveyard gate
        {15.f, {Location::Graveyard, Location::Crematorium}},
        {10.f, {Location::Graveyard, Location::Crematorium, Location::Graveyard}},
    };
    // The player jumps from point to point. Going from 7 to 10 enters another graveyard border
    // without an announcement, while coming back to 10 from the crematorium announces the
    // graveyard again.
    for (const auto& step : walk) {
        SCOPED_TRACE(step.x);
        player->transform().SetPosition({step.x, 0.f, 0.f});
        world.RunFrames(3);
        EXPECT_EQ(entered, step.after);
    }
    EXPECT_EQ(tracker->Location(), Location::Graveyard);
}

// An entrance with its area, button, reveal animation and sign, hidden until bought.
struct Entrance {
    // Borrowed pointers: the world owns the objects, so an Entrance is valid only as long as its
    // TestWorld.
    LocationTransition* transition = nullptr;
    MoneyHolderTrigger* area = nullptr;
    UnlockWorldSpaceButton* button = nullptr;
    ui::Group* group = nullptr;
    engine::AnimationPlayer* animation = nullptr;
    SceneObject* sign = nullptr;
};

Entrance MakeEntrance(TestWorld& world) {
    Entrance e;
    SceneObject* root = world.Make("GraveyardEntrance");
    root->SetActive(false); // built hidden, as level data has it; Unlock shows it
    e.area = world.Make("Area", root)->AddComponent<MoneyHolderTrigger>();
    SceneObject* buttonObject = world.Make("Button", root);
    e.group = buttonObject->AddComponent<ui::Group>();
    e.button = buttonObject->AddComponent<UnlockWorldSpaceButton>();
    // No engine button, so clicks in the entrance tests come from calling Click() directly.
    e.button->Configure(nullptr, e.group);
    e.animation = root->AddComponent<engine::AnimationPlayer>();
    e.animation->AddClip("Reveal", 1.f);
    // Otherwise showing the root could start the clip by itself, and a restored entrance would
    // play its reveal too.
    e.animation->SetPlayAutomatically(false);
    e.sign = world.Make("Sign", root);
    e.sign->SetActive(false);
    e.transition = root->AddComponent<LocationTransition>();
    // Wired while the root is still inactive, so all the parts are known before Unlock shows it.
    e.transition->Configure(e.area, e.button, e.animation, e.sign);
    return e;
}

TEST(LocationEntrance, BoughtItRevealsItselfAndShowsTheSignForThirtySecondsRestoredItJustStands) {
    const struct {
        bool onLoad;
        bool played;
        bool signShown;
    } cases[] = {{false, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onLoad ? "restored at start" : "bought just now");
        TestWorld world;
        world.physics();
        Entrance e = MakeEntrance(world);
        SceneObject* zone = world.Make("BuyZone");
        EXPECT_EQ(e.transition->Unlock(zone, c.onLoad, "guid"), &e.transition->object());
        EXPECT_TRUE(e.transition->object().activeInHierarchy());
        EXPECT_EQ(e.animation->IsPlaying("Reveal"), c.played);
        EXPECT_EQ(e.sign->activeSelf(), c.signShown);
        // The sign is still up at 29.5 s and gone at 30.5 s, on either side of the thirty seconds.
        // For the restored entrance it stays hidden all along.
        world.RunFor(29.5f);
        EXPECT_EQ(e.sign->activeSelf(), c.signShown);
        world.RunFor(1.f);
        EXPECT_FALSE(e.sign->activeSelf());
    }
}

TEST(LocationEntrance, TheButtonFollowsThePlayerInFrontAndItsClickDoesNoHarm) {
    TestWorld world;
    world.physics();
    Entrance e = MakeEntrance(world);
    // Restored rather than bought, so no reveal or sign runs alongside the button.
    e.transition->Unlock(world.Make("BuyZone"), true, "guid");
    world.Step();
    EXPECT_FALSE(e.button->CanClick());
    EXPECT_FLOAT_EQ(e.group->alpha(), 0.f);

    e.area->Enter.Raise(nullptr); // the player steps in front of it
    EXPECT_TRUE(e.button->CanClick());
    // The fade takes half a second: at 0.4 s the button is partly visible, at 0.6 s fully. Clicks
    // are accepted from the moment of entry, without waiting for the fade.
    world.RunFor(0.4f);
    EXPECT_GT(e.group->alpha(), 0.f);
    EXPECT_LT(e.group->alpha(), 1.f) << "half a second to fade in";
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(e.group->alpha(), 1.f);
    EXPECT_TRUE(e.button->Click());
    world.Step();
    EXPECT_TRUE(e.transition->object().activeInHierarchy());

    e.area->Exit.Raise(nullptr);
    EXPECT_FALSE(e.button->CanClick());
    world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(e.group->alpha(), 0.f);

    // It listens to its area and its button only while enabled, once however often it is enabled.
    const size_t enters = e.area->Enter.Count(), exits = e.area->Exit.Count(), clicks = e.button->Clicked.Count();
    EXPECT_GE(clicks, 1u);
    e.transition->SetEnabled(false);
    EXPECT_EQ(e.area->Enter.Count(), enters - 1);
    EXPECT_EQ(e.area->Exit.Count(), exits - 1);
    EXPECT_EQ(e.button->Clicked.Count(), clicks - 1);
    e.area->Enter.Raise(nullptr);
    EXPECT_FALSE(e.button->CanClick()) << "deaf while disabled";
    e.transition->SetEnabled(true);
    // An extra round of disabling and enabling: a subscription left behind or added twice would
    // push the counts above the first ones.
    e.transition->SetEnabled(false);
    e.transition->SetEnabled(true);
    EXPECT_EQ(e.area->Enter.Count(), enters);
    EXPECT_EQ(e.button->Clicked.Count(), clicks);
    e.area->Enter.Raise(nullptr);
    EXPECT_TRUE(e.button->CanClick());
}

// A world button standing 10 m in front of the camera, seen in the middle of a 1280 x 720 screen;
// the pointer cast wired to the input layer as the game's interface back end does.
class WorldButton : public ::testing::Test {
protected:
    static constexpr glm::vec2 kCentre{640.f, 360.f};

    WorldButton() {
        // Presses and releases reach the pointer through the input layer, so the tests cover the
        // same path as a real tap.
        input.PointerPressed.Subscribe([this](glm::vec2 p) { pointer.Press(p); });
        input.PointerReleased.Subscribe([this](glm::vec2 p) { pointer.Release(p); });
        SceneObject* eye = world.Make("Camera");
        eye->AddComponent<engine::Camera>()->SetViewportSize({1280.f, 720.f});
        eye->transform().SetPosition({0.f, 0.f, -10.f});
        canvas = world.Make("Canvas");
        canvas->AddComponent<ui::Canvas>()->SetRenderMode(ui::RenderMode::WorldSpace);
        canvas->AddComponent<ui::Rect>()->SetSizeDelta({200.f, 100.f});
        // 200 by 100 units at a scale of 0.01.
        canvas->transform().SetLocalScale(glm::vec3(0.01f)); // 2 m by 1 m
        raycast = world.Make("Raycast")->AddComponent<UnlockButtonRaycast>();
        raycast->Configure(&pointer);
    }

    UnlockWorldSpaceButton* Make(bool withEngineButton) {
        // The previous button is destroyed at once, or it would still sit in the same place on the
        // canvas and could take the next cast. Pointers from an earlier call are invalid from here
        // on.
        if (o) world.scene().DestroyImmediate(o);
        o = world.Make("WorldButton", canvas);
        o->SetActive(false); // wired before it wakes
        o->AddComponent<ui::Rect>()->SetSizeDelta({200.f, 100.f});
        o->AddComponent<ui::Image>();
        group = o->AddComponent<ui::Group>();
        ui::Button* engineButton = withEngineButton ? o->AddComponent<ui::Button>() : nullptr;
        auto* b = o->AddComponent<UnlockWorldSpaceButton>();
        b->Configure(engineButton, group);
        // Counts clicks from any source, be it the raycast, Click() or the engine button, so a tap
        // handled twice would show as 2.
        b->Clicked.Subscribe([this] { ++clicks; });
        o->SetActive(true);
        return b;
    }

    // A press and a release over `at` (screen pixels, y up), a few frames apart; the clicks counted
    // while the pointer is still down go to `onPress`.
    void Tap(glm::vec2 at, int* onPress = nullptr) {
        // Window coordinates run downwards, so y is flipped: (640, 360) stays as it is and (20,
        // 20) becomes (20, 700).
        const glm::vec2 window(at.x, 720.f - at.y);
        input.FeedPointerDown(window);
        world.RunFrames(2);
        if (onPress) *onPress = clicks;
        input.FeedPointerUp(window);
        world.RunFrames(2);
    }
    // A tap so quick that its press and release land between the same two frames.
    void QuickTap(glm::vec2 at) {
        const glm::vec2 window(at.x, 720.f - at.y);
        // Both events are queued before a frame runs, so the press must still be noticed although
        // the pointer is already up when the frame looks.
        input.FeedPointerDown(window);
        input.FeedPointerUp(window);
        world.RunFrames(2);
    }

    // Declared first because `input` and `pointer` below are initialised from it, and members are
    // initialised in the order of declaration.
    TestWorld world;
    engine::Input& input = world.input();
    ui::Pointer& pointer = world.Own(std::make_unique<ui::Pointer>());
    UnlockButtonRaycast* raycast = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* o = nullptr;
    ui::Group* group = nullptr;
    int clicks = 0;
};

TEST_F(WorldButton, ClickedOnThePressOncePerTapOrClickWhileShownAndNeverWhileFadedOut) {
    const struct {
        const char* what;
        bool engineButton;
        bool shown;
        int clicks; // per tap, per quick tap, per Click() and per engine button click
    } cases[] = {
        {"raycast only, faded out", false, false, 0},
        {"raycast only, shown", false, true, 1},
        {"with an engine button, faded out", true, false, 0},
        {"with an engine button, shown", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset once per case and not between the steps, so the expected totals grow: one click
        // after the tap, two after the quick tap, three after Click() and four after the engine
        // button.
        clicks = 0;
        UnlockWorldSpaceButton* button = Make(c.engineButton);
        world.Step(); // woken: invisible, not clickable
        EXPECT_FALSE(button->CanClick());
        if (c.shown) button->Enable();
        world.RunFor(0.6f);

        // Starts at -1, which matches neither expected value, so a Tap that failed to report would
        // be noticed.
        int onPress = -1;
        Tap(kCentre, &onPress);
        EXPECT_EQ(onPress, c.clicks) << "the pointer cast clicks as the pointer goes down";
        // Still the same number after the release. With an engine button present, the raycast and
        // the button must not both count one tap.
        EXPECT_EQ(clicks, c.clicks) << "tap";
        Tap({20.f, 20.f}); // beside it
        EXPECT_EQ(clicks, c.clicks) << "tap beside";
        EXPECT_EQ(raycast->pointerEventData().position, glm::vec2(20.f, 20.f)) << "cast where it went down";
        QuickTap(kCentre);
        EXPECT_EQ(clicks, 2 * c.clicks) << "quick tap";
        EXPECT_EQ(button->Click(), c.shown);
        EXPECT_EQ(clicks, 3 * c.clicks) << "Click()";
        if (ui::Button* engineButton = button->button()) {
            engineButton->Click(); // a keyboard or gamepad press of it
            EXPECT_EQ(clicks, 4 * c.clicks) << "engine button";
        }
    }
}

TEST_F(WorldButton, FadingOutStopsClicksAtOnce) {
    UnlockWorldSpaceButton* button = Make(true);
    world.Step();
    button->Enable();
    world.RunFor(0.6f);
    button->Disable();
    // One frame into the half-second fade the button is still easy to see, so a refused click
    // comes from Disable() itself and not from low opacity. The tap that follows lasts just four
    // frames, well within the fade.
    world.Step(); // still mostly visible, yet no longer clickable
    EXPECT_GT(group->alpha(), 0.5f);
    Tap(kCentre);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);
}

} // namespace
