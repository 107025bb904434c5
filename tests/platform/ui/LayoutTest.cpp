// Where interface elements land on screen, and what they look like (alpha, fill).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

using engine::SceneObject;
using engine::testing::TestWorld;
namespace ui = engine::ui;

namespace {

// Checks where rects land on screen, and the alpha and fill that images report, against numbers
// worked out by hand. The fixture gives each test a fresh world with a canvas at scale 0.5.
// Element hangs a rect under a parent, the test changes a transform, canvas, camera or group, and
// the results are read back at once, with no frame stepped in between. Sizes and positions go in
// as canvas units, while screen results come out as pixels with y growing upward, so changing the
// fixture's scale changes the expected numbers.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Compares both corners, so a box of the right size in the wrong place still fails. The tolerance
// is in the units of the boxes passed in: pixels for screen rects, canvas units for
// FilledLocalRect.
void ExpectBox(const ui::Box& actual, const ui::Box& expected, float tolerance = 1e-3f) {
    ExpectNear(actual.min, expected.min, tolerance);
    ExpectNear(actual.max, expected.max, tolerance);
}

class Layout : public ::testing::Test {
protected:
    // A phone-shaped screen at half the reference resolution: one canvas unit is half a pixel.
    void SetUp() override {
        canvasObject = world.Make("Canvas");
        canvas = canvasObject->AddComponent<ui::Canvas>();
        // 540 / 1080 and 960 / 1920 are both 0.5, so the scale is the same whichever side the
        // canvas matches, and the tests can leave that setting alone.
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetScreenSize({540, 960});
    }

    // Anchors and pivot are fractions of the parent's and the element's own size; position and
    // size are canvas units. Where the two anchors differ on an axis, size is added to the
    // stretched span, so a negative value makes a margin.
    ui::Rect* Element(SceneObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                      glm::vec2 position, glm::vec2 size) {
        auto* r = world.Make("Element", parent)->AddComponent<ui::Rect>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        return r;
    }

    TestWorld world;
    // Both pointers are null until SetUp has run; the objects they point to are made through
    // world.
    SceneObject* canvasObject = nullptr;
    ui::Canvas* canvas = nullptr;
};

TEST_F(Layout, AnchorsPivotAndSizePlaceTheScreenRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        ui::Box expected;
    };
    // Expected boxes are pixels. For the top-right case the pivot lands at 540 - 10 * 0.5 = 535
    // and 955, and the 100 units of size reach 50 pixels back to 485 and 905. For the margins case
    // the width is 1080 - 100 = 980 units, or 490 pixels, which leaves 25 on each side.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {{245, 455}, {295, 505}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{5, 10}, {55, 35}}},
        {"top-right, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {{485, 905}, {535, 955}}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -100}, {{25, 25}, {515, 935}}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 40}, {0, 200}, {{0, 20}, {540, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Rect* r = Element(canvasObject, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectBox(r->ScreenRect(), c.expected);
        EXPECT_TRUE(r->ContainsScreenPoint(c.expected.center()));
        // One pixel past the top-right corner on both axes, so the hit area may not be larger than
        // the drawn one there.
        EXPECT_FALSE(r->ContainsScreenPoint(c.expected.max + glm::vec2(1)));
    }
}

TEST_F(Layout, ChildrenFollowTheirParentsPositionScaleAndRotation) {
    // The parent's pivot is 100 units right of the screen centre, at pixel (320, 480). The scale
    // and the turn below leave that point fixed.
    ui::Rect* parent = Element(canvasObject, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 100});
    ui::Rect* child = Element(&parent->object(), {1, 1}, {1, 1}, {.5f, .5f}, {0, 0}, {20, 20});
    // The child sits on the parent's top-right corner: canvas (200, 50) -> screen (370, 505).
    ExpectNear(child->ScreenPosition(), {370, 505});

    parent->transform().SetLocalScale({2, 2, 1});
    // The corner's offset from the pivot doubles from (50, 25) to (100, 50) pixels, giving (420,
    // 530).
    ExpectNear(child->ScreenPosition(), {420, 530});
    // The child inherits the scale in its size too: 20 units * 2 * 0.5 is 20 pixels, 10 to each
    // side of its pivot.
    ExpectBox(child->ScreenRect(), {{410, 520}, {430, 540}});

    // A quarter turn to the left about the parent's pivot: its top-right corner goes to top-left.
    parent->transform().SetLocalScale({1, 1, 1});
    // The scale is back at 1 first, so the offset is (50, 25) again. The turn maps (x, y) to (-y,
    // x), giving (-25, 50) and the point (295, 530).
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child->ScreenPosition(), {295, 530});
    std::array<glm::vec2, 4> corners;
    // The corners keep the rect's own order after the turn, so corners[0] is still its bottom-left
    // although it is now at the lower right on screen.
    parent->GetScreenCorners(corners);
    // Bottom-left, top-left, top-right, bottom-right of the turned parent.
    ExpectNear(corners[0], {345, 430});
    ExpectNear(corners[1], {295, 430});
    ExpectNear(corners[2], {295, 530});
    ExpectNear(corners[3], {345, 530});
}

TEST_F(Layout, SetScreenPositionPutsThePivotOnThePoint) {
    // Parent scale 0.5 on canvas scale 0.5 makes one child unit a quarter of a pixel, so the
    // setter has to undo both. The child starts at (100, 250); reaching (123, 456) takes 23 / 0.25
    // = 92 units across and 824 up.
    ui::Rect* parent = Element(canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 300}, {400, 400});
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    ui::Rect* child = Element(&parent->object(), {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, 0}, {10, 10});
    ASSERT_TRUE(child->SetScreenPosition({123, 456}));
    ExpectNear(child->ScreenPosition(), {123, 456});
}

TEST_F(Layout, ScaleFactorMatchesWidthHeightOrBetween) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // On 2160x1920 the width ratio is 2 and the height ratio 1; match 0 takes the first and match
    // 1 the second. On 2160x960 they are 2 and 0.5, and halfway gives 1, their geometric mean,
    // where a plain average would give 1.25. Equal ratios give the same scale at a match of 0.3.
    const Case cases[] = {
        {{2160, 1920}, 0.f, 2.f}, {{2160, 1920}, 1.f, 1.f}, {{2160, 960}, 0.5f, 1.f}, {{540, 960}, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        canvas->SetScreenSize(c.screen);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(Layout, ScreenCanvasTakesItsSizeFromTheCameraViewport) {
    auto* camera = world.Make("Camera")->AddComponent<engine::Camera>();
    camera->SetViewportSize({1080, 1920});
    // A zero screen size makes the canvas use the camera's viewport. The camera is never assigned
    // to the canvas here, and 1080x1920 equals the reference resolution, hence scale 1.
    canvas->SetScreenSize({0, 0});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    ExpectBox(Element(canvasObject, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0})->ScreenRect(), {{0, 0}, {1080, 1920}});
}

TEST_F(Layout, WorldCanvasElementsProjectThroughTheCamera) {
    SceneObject* camObject = world.Make("Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetViewportSize({1000, 1000});
    camObject->transform().SetPosition({0, 0, -10});

    SceneObject* panel = world.Make("WorldPanel");
    auto* worldCanvas = panel->AddComponent<ui::Canvas>();
    worldCanvas->SetRenderMode(ui::RenderMode::WorldSpace);
    panel->AddComponent<ui::Rect>()->SetSizeDelta({200, 100});
    panel->transform().SetLocalScale({0.01f, 0.01f, 0.01f}); // 2 x 1 world units

    ui::Rect* fill = Element(panel, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // Half a world unit at 10 units away with a 60 degree view: 0.1 / tan(30) of the half screen.
    const float px = 500.f * 1.f / (10.f * std::tan(glm::radians(30.f)));
    // The panel reaches 1 world unit to each side and 0.5 up and down, so px is about 86.6 and the
    // box is roughly 413..587 by 457..543. The looser tolerance leaves room for rounding in the
    // projection.
    ExpectBox(fill->ScreenRect(), {{500 - px, 500 - px / 2}, {500 + px, 500 + px / 2}}, 0.05f);
    EXPECT_TRUE(fill->ContainsScreenPoint({500 + px - 1, 500}));
    EXPECT_FALSE(fill->ContainsScreenPoint({500 + px + 1, 500}));
    ExpectNear(worldCanvas->WorldToScreen({0, 0, 0}), {500, 500});

    // Behind the camera nothing can be hit.
    camObject->transform().SetPosition({0, 0, 10});
    // The camera still faces +z, so the panel is now behind it. A projection that ignored the sign
    // of the depth would still put the panel's centre at (500, 500) and report a hit.
    EXPECT_FALSE(fill->ContainsScreenPoint({500, 500}));
}

TEST_F(Layout, GroupAlphasMultiplyDownTheBranch) {
    ui::Rect* panel = Element(canvasObject, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    ui::Rect* row = Element(&panel->object(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The image shares its object with the inner group, so this also checks that a group applies
    // to graphics on its own object.
    auto* image = row->object().AddComponent<ui::Image>();
    image->SetAlpha(0.8f);
    auto* outer = panel->object().AddComponent<ui::Group>();
    auto* inner = row->object().AddComponent<ui::Group>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.8 * 0.5 * 0.5 for the image; the inner group below has no image alpha in its product, so
    // it reports 0.5 * 0.5.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.25f);

    outer->SetEnabled(false); // a disabled group has no say
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
    // A negative alpha is stored as 0, so it can't turn the product negative.
    inner->SetAlpha(-1.f);
    EXPECT_FLOAT_EQ(inner->alpha(), 0.f);
}

TEST_F(Layout, FilledImageShowsItsFillFromTheOrigin) {
    auto* image = Element(canvasObject, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50})
                      ->object()
                      .AddComponent<ui::Image>();
    struct Case {
        ui::ImageType type;
        ui::FillMethod method;
        int origin;
        float amount;
        ui::Box expected;
    };
    using ui::FillMethod;
    using ui::ImageType;
    // Boxes are in local units around the centred pivot, so x runs -50..50 and y -25..25. A
    // quarter of the width is 25 units: origin 0 keeps -50..-25 and origin 1 keeps 25..50. The
    // radial and Simple rows expect the whole rect, since neither cuts it down to a smaller box.
    const Case cases[] = {
        {ImageType::Filled, FillMethod::Horizontal, 0, .25f, {{-50, -25}, {-25, 25}}},
        {ImageType::Filled, FillMethod::Horizontal, 1, .25f, {{25, -25}, {50, 25}}},
        {ImageType::Filled, FillMethod::Vertical, 0, .5f, {{-50, -25}, {50, 0}}},
        {ImageType::Filled, FillMethod::Vertical, 1, .5f, {{-50, 0}, {50, 25}}},
        {ImageType::Filled, FillMethod::Horizontal, 0, 1.5f, {{-50, -25}, {50, 25}}}, // kept at 1
        {ImageType::Filled, FillMethod::Radial360, 2, .25f, {{-50, -25}, {50, 25}}},
        {ImageType::Simple, FillMethod::Horizontal, 0, .25f, {{-50, -25}, {50, 25}}},
    };
    for (const Case& c : cases) {
        image->SetType(c.type);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        ExpectBox(image->FilledLocalRect(), c.expected);
    }
    // The loop ends on a Simple image with a horizontal fill, so the sweep follows from the amount
    // alone: 0.25 * 360 = 90.
    image->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(image->RadialSweepDegrees(), 90.f);
}

} // namespace
