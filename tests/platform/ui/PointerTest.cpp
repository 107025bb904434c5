// What the pointer hits, and when a press becomes a click.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"

using engine::SceneObject;
using engine::testing::TestWorld;
namespace ui = engine::ui;

namespace {

// Checks which graphic lies under a point, and which button a press and release there click.
// Canvases are 1000x1000 at scale 1, so a unit is a pixel and panels are placed from the centre
// (500, 500). Raycast results are compared by object name, and clicks collect in one string
// through the buttons' onClick. Most scenes are changed step by step, so a later check depends on
// the changes before it. The last test drives the pointer through Input events instead of direct
// calls, and counts casts to show that a resting pointer costs nothing.
constexpr glm::vec2 kCentre{500, 500};
constexpr glm::vec2 kOffCentre{560, 500}; // inside a 200-wide panel, outside a 50-wide button
constexpr glm::vec2 kEdge{900, 500};      // only the full-screen backdrop

class PointerCast : public ::testing::Test {
protected:
    // Reference and screen size are equal, which keeps the scale at 1. The order decides between
    // canvases before any order inside them counts.
    ui::Canvas* MakeCanvas(const char* name, int order) {
        SceneObject* o = world.Make(name);
        auto* c = o->AddComponent<ui::Canvas>();
        c->SetReferenceResolution({1000, 1000});
        c->SetScreenSize({1000, 1000});
        c->SetSortingOrder(order);
        return c;
    }

    // A centred image of `size` canvas units under `parent`.
    SceneObject* Panel(const char* name, SceneObject* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
        SceneObject* o = world.Make(name, parent);
        auto* r = o->AddComponent<ui::Rect>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        // The image is what a raycast can hit; an object with just a Rect, such as Holder or
        // FrontRoot below, is never returned.
        o->AddComponent<ui::Image>();
        return o;
    }

    // Each click appends the object's name and a semicolon, so a double click would show as "A;A;"
    // and a click on the wrong button by its name.
    ui::Button* ButtonOn(SceneObject* o) {
        auto* b = o->AddComponent<ui::Button>();
        b->onClick.Subscribe([this, o] { clicked += o->name() + ";"; });
        return b;
    }

    // Gives the name of the graphic's own object, which can be a child of the button that would
    // take the click. A null result becomes "none".
    std::string HitName(glm::vec2 p, ui::RaycastFilter filter = {}) {
        const ui::Graphic* g = pointer.Raycast(p, filter);
        return g ? g->object().name() : "none";
    }

    void Click(glm::vec2 p) {
        pointer.Press(p);
        pointer.Release(p);
    }

    TestWorld world;
    // Members are initialised in the order they are declared, so world has to stay above this
    // line.
    ui::Pointer& pointer = world.Own(std::make_unique<ui::Pointer>());
    // Grows until a test clears it; tests that click more than once clear it before each new
    // expectation.
    std::string clicked;
};

TEST_F(PointerCast, TopmostElementWinsAcrossCanvasesSiblingsAndChildren) {
    ui::Canvas* back = MakeCanvas("BackCanvas", 0);
    ui::Canvas* front = MakeCanvas("FrontCanvas", 1);
    SceneObject* backdrop = Panel("Backdrop", &back->object(), {1000, 1000});
    SceneObject* panel = Panel("Panel", &front->object(), {200, 200});
    Panel("Button", panel, {50, 50});

    EXPECT_EQ(HitName(kCentre), "Button");
    EXPECT_EQ(HitName(kOffCentre), "Panel");
    EXPECT_EQ(HitName(kEdge), "Backdrop");
    EXPECT_EQ(HitName({-1, 500}), "none");
    // One pixel left of the screen. IsPointerOverUI has to agree with the raycast that found
    // nothing.
    EXPECT_FALSE(pointer.IsPointerOverUI({-1, 500}));

    // Turning the target off affects this one image: the point beside the button falls through to
    // the backdrop, while the child button is still hit.
    panel->GetComponent<ui::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitName(kOffCentre), "Backdrop");
    EXPECT_EQ(HitName(kCentre), "Button");

    // Order 2 lifts the whole back canvas over the front one at 1, so its backdrop covers even the
    // nested button. It is put back to 0 for the checks that follow.
    back->SetSortingOrder(2);
    EXPECT_EQ(HitName(kCentre), "Backdrop");
    back->SetSortingOrder(0);

    // Of two overlapping siblings the later one is drawn over the earlier.
    SceneObject* cover = Panel("Cover", panel, {50, 50});
    EXPECT_EQ(HitName(kCentre), "Cover");
    // Index 0 puts Cover before Button among the panel's children, so Button is now the later one
    // and wins.
    cover->SetSiblingIndex(0);
    EXPECT_EQ(HitName(kCentre), "Button");

    // Inactive objects and disabled graphics are not there.
    panel->SetActive(false);
    EXPECT_EQ(HitName(kCentre), "Backdrop");
    panel->SetActive(true);
    // Switching off the canvas object hides its whole branch. That leaves the backdrop as the last
    // graphic, so disabling it below empties the point.
    front->object().SetActive(false);
    EXPECT_EQ(HitName(kCentre), "Backdrop");
    backdrop->GetComponent<ui::Image>()->SetEnabled(false);
    EXPECT_FALSE(pointer.IsPointerOverUI(kCentre));
}

TEST_F(PointerCast, ACanvasInsideAnotherIsCastInItsOwnOrderAndOutsideTheOuterGroups) {
    ui::Canvas* outer = MakeCanvas("Outer", 1);
    MakeCanvas("Middle", 2);
    Panel("MiddlePanel", world.scene().Find("Middle"), {400, 400});
    Panel("OuterPanel", &outer->object(), {1000, 1000}); // under the holder, an earlier sibling
    SceneObject* holder = world.Make("Holder", &outer->object());
    holder->AddComponent<ui::Rect>()->SetSizeDelta({1000, 1000});
    auto* passThrough = holder->AddComponent<ui::Group>();
    // With blocking off, graphics under the holder let the pointer through, but the check below
    // shows that an enabled nested canvas isn't subject to this group.
    passThrough->SetBlocksRaycasts(false);
    SceneObject* inner = world.Make("Inner", holder);
    auto* innerCanvas = inner->AddComponent<ui::Canvas>();
    innerCanvas->SetReferenceResolution({1000, 1000});
    innerCanvas->SetScreenSize({1000, 1000});
    innerCanvas->SetSortingOrder(3);
    Panel("InnerPanel", inner, {100, 100});

    EXPECT_EQ(HitName(kCentre), "InnerPanel"); // over Middle by its own order, past the outer group
    // 60 pixels off centre is outside InnerPanel, which reaches 50, and inside MiddlePanel, which
    // reaches 200. The edge point, 400 off, is left to OuterPanel.
    EXPECT_EQ(HitName(kOffCentre), "MiddlePanel");
    EXPECT_EQ(HitName(kEdge), "OuterPanel");
    // Order 0 is below Middle's 2, although the canvas sits inside Outer: it is sorted by its own
    // number, not by its place in the tree.
    innerCanvas->SetSortingOrder(0);
    EXPECT_EQ(HitName(kCentre), "MiddlePanel");
    // Disabled, it is no canvas: its panel belongs to the outer tree, behind the pass-through group.
    innerCanvas->SetEnabled(false);
    EXPECT_EQ(HitName(kCentre), "MiddlePanel");
    // With Middle gone the outer tree decides. The group still lets the pointer through
    // InnerPanel, so OuterPanel is hit; once it blocks again, InnerPanel wins because Holder is
    // the later sibling.
    world.scene().Find("Middle")->SetActive(false);
    EXPECT_EQ(HitName(kCentre), "OuterPanel");
    passThrough->SetBlocksRaycasts(true);
    EXPECT_EQ(HitName(kCentre), "InnerPanel");
}

TEST_F(PointerCast, GroupsDecideWhetherTheBranchStopsThePointerAndTakesClicks) {
    struct Case {
        bool blocksRaycasts, interactable;
        const char* hit;
        const char* hitInteractableOnly;
        const char* clicked;
    };
    // In the second row the plain cast stops at Front, so the press never reaches Back and nothing
    // is clicked, although a cast for interactable graphics does find Back. With blocking off,
    // interactable makes no difference to the hit.
    const Case cases[] = {
        {true, true, "Front", "Front", "Front;"},
        {true, false, "Front", "Back", ""}, // seen and swallowing the click, but not usable
        {false, true, "Back", "Back", "Back;"},
        {false, false, "Back", "Back", "Back;"},
    };
    ui::Canvas* canvas = MakeCanvas("Canvas", 0);
    // Back is outside the group and an earlier sibling of FrontRoot, so it lies under Front at the
    // centre and its button stays usable in all four cases.
    ButtonOn(Panel("Back", &canvas->object(), {300, 300}));
    SceneObject* frontRoot = world.Make("FrontRoot", &canvas->object());
    frontRoot->AddComponent<ui::Rect>()->SetSizeDelta({1000, 1000});
    auto* group = frontRoot->AddComponent<ui::Group>();
    ui::Button* front = ButtonOn(Panel("Front", frontRoot, {100, 100}));

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blocksRaycasts " << c.blocksRaycasts << " interactable " << c.interactable);
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        clicked.clear();
        EXPECT_EQ(HitName(kCentre), c.hit);
        EXPECT_EQ(HitName(kCentre, {.interactableOnly = true}), c.hitInteractableOnly);
        // The button itself is never switched off; it reports the group's setting, whether or not
        // the group blocks the pointer.
        EXPECT_EQ(front->IsInteractable(), c.interactable);
        Click(kCentre);
        EXPECT_EQ(clicked, c.clicked);
    }
}

TEST_F(PointerCast, AClickIsAPressAndAReleaseOnTheSameUsableButton) {
    ui::Canvas* canvas = MakeCanvas("Canvas", 0);
    // Offsets of -200 and 200 from the centre put the buttons at x 250..350 and 650..750, around
    // onA and onB.
    ButtonOn(Panel("A", &canvas->object(), {100, 100}, {-200, 0}));
    ButtonOn(Panel("B", &canvas->object(), {100, 100}, {200, 0}));
    const glm::vec2 onA{300, 500}, onB{700, 500}, empty{500, 900};

    struct Case {
        glm::vec2 press, release;
        const char* clicked;
    };
    // The press and the release must both be on one button. Sliding from A to B clicks neither,
    // and a release over A counts for nothing if the press began on empty space.
    const Case cases[] = {
        {onA, onA, "A;"}, {onA, onB, ""}, {onA, empty, ""}, {empty, onA, ""}, {onB, onB, "B;"},
    };
    for (const Case& c : cases) {
        clicked.clear();
        pointer.Press(c.press);
        pointer.Release(c.release);
        EXPECT_EQ(clicked, c.clicked) << "press " << c.press.x << ", release " << c.release.x;
    }
}

TEST_F(PointerCast, PressedLookFollowsThePointerAndAButtonLostMidPressDoesNotClick) {
    ui::Canvas* canvas = MakeCanvas("Canvas", 0);
    SceneObject* label = world.Make("Label", Panel("Play", &canvas->object(), {100, 100}));
    label->AddComponent<ui::Rect>()->SetSizeDelta({40, 20});
    label->AddComponent<ui::Image>(); // the graphic hit belongs to the button above it
    ui::Button* play = ButtonOn(label->parent());

    pointer.Press(kCentre);
    EXPECT_EQ(play->state(), ui::ButtonState::Pressed);
    // The button drops its pressed look while the pointer is away, but the press is still held:
    // moving back restores the look, and the release then clicks.
    pointer.Move(kEdge);
    EXPECT_EQ(play->state(), ui::ButtonState::Normal);
    pointer.Move(kCentre);
    EXPECT_TRUE(play->isPressed());
    pointer.Release(kCentre);
    EXPECT_EQ(clicked, "Play;");
    // After the click the pointer still rests on the button, so it goes to Highlighted and not to
    // Normal.
    EXPECT_EQ(play->state(), ui::ButtonState::Highlighted);

    clicked.clear();
    pointer.Press(kCentre);
    // Interactable is checked again at the release, so a button switched off while held down
    // doesn't click.
    play->SetInteractable(false);
    pointer.Release(kCentre);
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(play->state(), ui::ButtonState::Disabled);

    // An element that moves away from under a still pointer is no longer hovered after the frame.
    play->SetInteractable(true);
    pointer.Move(kCentre);
    EXPECT_TRUE(play->isHovered());
    // The button now spans x 750..850, away from the pointer at 500. No Move is sent, so the step
    // itself has to notice.
    play->GetComponent<ui::Rect>()->SetAnchoredPosition({300, 0});
    world.Step();
    EXPECT_FALSE(play->isHovered());
}

TEST_F(PointerCast, ARestingPointerCastsNothingAndAPressStillFindsItsButton) {
    ui::Canvas* canvas = MakeCanvas("Canvas", 0);
    Panel("Backdrop", &canvas->object(), {1000, 200}, {0, -400});
    ButtonOn(Panel("A", &canvas->object(), {100, 100}, {-200, 0}));
    // Wired as the game wires them; window rows count from the top, the interface's from the bottom.
    engine::Input& input = world.input();
    // The height is needed to turn window rows into interface rows: row 950 becomes about y 50,
    // inside the backdrop's 0..200, and row 100 becomes about 900, where there is nothing.
    input.SetScreenSize({1000, 1000});
    input.PointerMoved.Subscribe([this](glm::vec2 p) { pointer.Move(p); });
    input.PointerPressed.Subscribe([this](glm::vec2 p) { pointer.Press(p); });
    input.PointerReleased.Subscribe([this](glm::vec2 p) { pointer.Release(p); });
    // Returns how many casts the given frames added, so casts made before the call don't count.
    const auto castsOver = [&](int frames) {
        const int64_t before = pointer.castCount();
        world.RunFrames(frames);
        return pointer.castCount() - before;
    };
    const glm::vec2 onA{300, 500}, onBackdrop{500, 950}, empty{500, 100};

    EXPECT_EQ(castsOver(10), 0) << "no pointer yet";
    input.FeedPointerMove(onBackdrop);
    EXPECT_GT(castsOver(1), 0);
    EXPECT_EQ(castsOver(10), 0) << "resting over a graphic that is no button";

    // Press and release arrive before a single step, and neither may be lost or merged away.
    input.FeedPointerDown(onA);
    input.FeedPointerUp(onA);
    world.Step();
    EXPECT_EQ(clicked, "A;");
    // Resting on a button keeps checking it (it may move away), and stops once the pointer leaves.
    EXPECT_EQ(castsOver(3), 3);
    input.FeedPointerMove(empty);
    // This step handles the move and its cast, so the ten frames counted next are of a pointer at
    // rest on empty space.
    world.Step();
    EXPECT_EQ(castsOver(10), 0);
}

} // namespace
