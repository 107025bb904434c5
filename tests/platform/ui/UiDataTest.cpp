// The interface's types under the names level data uses, read from a template.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraTypes.h"
#include "platform/data/Resources.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

namespace ui = engine::ui;

namespace {

// Loads interface templates from JSON and checks that the field values reach the live components.
// Each test writes a template into its own data folder, registers the component types by name,
// instantiates the template and reads the result through the components' getters. The first test
// covers plain values, enum names, a colour and a reference to another object; the second gives
// out-of-range values and expects them to be limited. The keys and enum names in the JSON are what
// level data uses, so renaming one breaks these tests.
TEST(UiData, ATemplateSetsLayoutLookAndReferences) {
    datatest::DataFolder folder;
    folder.Write("templates/Panel.json", R"({
      "name": "Panel",
      "components": [
        {"type": "Canvas", "fields": {"_renderMode": "WorldSpace", "_sortingOrder": 7, "_match": 0.25,
                                      "_camera": "@Panel/Eye"}},
        {"type": "Rect", "fields": {"_pivot": [0, 0], "_sizeDelta": [400, 100]}},
        {"type": "Group", "fields": {"_alpha": 0.5, "_blocksRaycasts": false}}
      ],
      "children": [
        {"name": "Eye", "components": [{"type": "Camera"}]},
        {"name": "Title", "components": [
          {"type": "Rect", "fields": {"_anchorMin": [0, 1], "_anchorMax": [1, 1], "_anchoredPosition": [0, -20]}},
          {"type": "Text", "fields": {"_text": "Open at dawn", "_fontSize": 32, "_alignment": "MiddleCenter",
                                      "_color": "#ff000080"}}
        ]},
        {"name": "Bar", "components": [
          {"type": "Rect", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0],
                                      "_sizeDelta": [200, 10]}},
          {"type": "Image", "fields": {"_sprite": "Bar", "_type": "Filled", "_fillMethod": "Horizontal",
                                       "_fillAmount": 0.25, "_raycastTarget": false}},
          {"type": "Button", "fields": {"_interactable": false}}
        ]}
      ]
    })");
    // Types are registered on this Resources object before LoadTemplate, so the names in the
    // "type" keys can be resolved. Camera has its own registration and is needed for the Eye
    // child.
    engine::Resources resources(folder.root());
    RegisterUiTypes(resources.components(), resources.assets());
    RegisterCameraTypes(resources.components(), resources.assets());
    engine::testing::TestWorld world;

    // Asking for the Canvas gives the component on the template's root, and the instance comes
    // back as that component, ready to reach the rest through object().
    ui::Canvas* canvas = engine::Instantiate(resources.LoadTemplate<ui::Canvas>("Panel"));
    // The checks below dereference canvas, so a failed load has to end the test here.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 0.25f);
    // "@Panel/Eye" is a path from the template's root. The reference has to lead to the Eye of
    // this instance, which is why the pointers are compared and not the names.
    EXPECT_EQ(canvas->camera(), canvas->object().Find("Eye")->GetComponent<engine::Camera>());
    EXPECT_FLOAT_EQ(canvas->GetComponent<ui::Group>()->alpha(), 0.5f);
    EXPECT_FALSE(canvas->GetComponent<ui::Group>()->blocksRaycasts());

    engine::SceneObject* title = canvas->object().Find("Title");
    const auto* text = title->GetComponent<ui::Text>();
    EXPECT_EQ(text->text(), "Open at dawn");
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->alignment(), ui::TextAlignment::MiddleCenter);
    EXPECT_FLOAT_EQ(text->color().r, 1.f);
    // The last two hex digits are alpha: 80 is 128, so the value is 128 / 255, about 0.502, and
    // not exactly one half.
    EXPECT_NEAR(text->alpha(), 128.f / 255.f, 1e-6f);
    EXPECT_EQ(title->GetComponent<ui::Rect>()->anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(title->GetComponent<ui::Rect>()->anchoredPosition(), glm::vec2(0, -20));

    // Bar has three components on one object, which shows that each receives its own fields.
    engine::SceneObject* bar = canvas->object().Find("Bar");
    const auto* image = bar->GetComponent<ui::Image>();
    EXPECT_EQ(image->sprite(), "Bar");
    EXPECT_EQ(image->type(), ui::ImageType::Filled);
    EXPECT_EQ(image->fillMethod(), ui::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FALSE(image->raycastTarget());
    // Pivot at the bottom-left: a quarter of the 200-unit bar, from its left edge.
    EXPECT_FLOAT_EQ(image->FilledLocalRect().max.x, 50.f);
    // This reads the button's own flag as set in the data.
    EXPECT_FALSE(bar->GetComponent<ui::Button>()->interactable());
}

TEST(UiData, ValuesOutsideTheirRangeAreKeptInIt) {
    datatest::DataFolder folder;
    // One object carries a bad value for each component: a zero resolution, a match above 1, a
    // negative alpha, a zero font size and a fill above 1. The values come from data, so the
    // limits have to hold on this path as well as in the setters.
    folder.Write("templates/Odd.json", R"({"name": "Odd", "components": [
        {"type": "Canvas", "fields": {"_referenceResolution": [0, 0], "_match": 3}},
        {"type": "Group", "fields": {"_alpha": -1}},
        {"type": "Text", "fields": {"_fontSize": 0}},
        {"type": "Image", "fields": {"_fillAmount": 1.5}}
    ]})");
    engine::Resources resources(folder.root());
    RegisterUiTypes(resources.components(), resources.assets());
    engine::testing::TestWorld world;

    ui::Canvas* canvas = engine::Instantiate(resources.LoadTemplate<ui::Canvas>("Odd"));
    // The scale comes from dividing the screen size by this resolution, so zero must not get
    // through. The check asks just for a positive width and leaves the exact minimum open.
    EXPECT_GT(canvas->referenceResolution().x, 0.f);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 1.f);
    EXPECT_FLOAT_EQ(canvas->GetComponent<ui::Group>()->alpha(), 0.f);
    // The smallest font size is 1, not 0; the match of 3 and the fill of 1.5 both end at 1, and
    // the alpha of -1 at 0.
    EXPECT_EQ(canvas->GetComponent<ui::Text>()->fontSize(), 1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<ui::Image>()->fillAmount(), 1.f);
}

} // namespace
