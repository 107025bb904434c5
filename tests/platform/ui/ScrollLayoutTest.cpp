// Rows stacked by a vertical layout, and a scroll view that clips them and scrolls by drag and wheel.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

using engine::SceneObject;
namespace ui = engine::ui;

namespace {

class ScrollAndLayout : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = world.Make("Canvas")->AddComponent<ui::Canvas>();
        canvas->SetReferenceResolution({1000, 1000});
        canvas->SetScreenSize({1000, 1000});
        root = &canvas->object();
    }
    ui::Rect* Row(SceneObject* parent, const std::string& name, float height) {
        SceneObject* o = world.Make(name, parent);
        auto* r = o->AddComponent<ui::Rect>();
        r->SetSizeDelta({50, height});
        o->AddComponent<ui::Image>();
        return r;
    }

    engine::testing::TestWorld world;
    SceneObject* root = nullptr;
};

TEST_F(ScrollAndLayout, AVerticalLayoutStacksItsRowsFromTheTopAndFitsItsHeight) {
    SceneObject* list = world.Make("List", root);
    auto* listRect = list->AddComponent<ui::Rect>();
    listRect->SetSizeDelta({400, 10});
    auto* layout = list->AddComponent<ui::VerticalLayout>();
    layout->SetPadding({10, 20, 5, 7}); // left, right, top, bottom
    layout->SetSpacing(4);
    ui::Rect* a = Row(list, "A", 30);
    ui::Rect* hidden = Row(list, "Hidden", 500);
    hidden->object().SetActive(false);
    ui::Rect* b = Row(list, "B", 50);
    // A paragraph takes the height of its wrapped lines.
    ui::Rect* para = Row(list, "Paragraph", 1);
    auto* text = para->object().AddComponent<ui::Text>();
    text->SetFontSize(20);
    text->SetWrap(true);
    text->SetText("words enough to need more than one line at this width");

    const float content = layout->Apply();
    const float textHeight = text->PreferredHeight(ui::FontMetrics::Current(), 370);
    EXPECT_GT(textHeight, 20.f * ui::ApproximateFontMetrics::kLine) << "more than one line";
    EXPECT_FLOAT_EQ(content, 5 + 30 + 4 + 50 + 4 + textHeight + 7);
    EXPECT_FLOAT_EQ(listRect->Size().y, content);
    // The list is centred on the screen: its top edge is at 500 + content / 2.
    const float top = 500 + content / 2;
    const ui::Box ra = a->ScreenRect(), rb = b->ScreenRect(), rp = para->ScreenRect();
    EXPECT_FLOAT_EQ(ra.max.y, top - 5);
    EXPECT_FLOAT_EQ(ra.min.y, top - 35);
    EXPECT_FLOAT_EQ(rb.max.y, top - 39);
    EXPECT_FLOAT_EQ(rp.max.y, top - 93);
    EXPECT_FLOAT_EQ(rp.size().y, textHeight);
    for (const ui::Box& r : {ra, rb, rp}) {
        EXPECT_FLOAT_EQ(r.min.x, 300 + 10); // stretched to the inner width
        EXPECT_FLOAT_EQ(r.max.x, 700 - 20);
    }
    world.Step(); // and again every late tick, unchanged
    EXPECT_FLOAT_EQ(listRect->Size().y, content);
}

TEST_F(ScrollAndLayout, AScrollViewClipsScrollsByDragAndWheelAndStaysWithinItsContent) {
    // A 200-high viewport in the middle of the screen over ten 50-high rows: 300 to scroll.
    SceneObject* viewObject = world.Make("View", root);
    viewObject->AddComponent<ui::Rect>()->SetSizeDelta({400, 200});
    viewObject->AddComponent<ui::Image>(); // so a drag between rows is caught
    auto* view = viewObject->AddComponent<ui::ScrollView>();
    SceneObject* contentObject = world.Make("Content", viewObject);
    auto* content = contentObject->AddComponent<ui::Rect>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    contentObject->AddComponent<ui::VerticalLayout>();
    std::string clicked;
    for (int i = 0; i < 10; ++i) {
        ui::Rect* row = Row(contentObject, "Row" + std::to_string(i), 50);
        row->object().AddComponent<ui::Button>()->onClick.Subscribe([&clicked, i] { clicked += std::to_string(i); });
    }
    view->SetContent(content);
    ui::Pointer& pointer = world.Own(std::make_unique<ui::Pointer>());
    world.Step();
    ASSERT_FLOAT_EQ(view->MaxScroll(), 300.f);

    const auto hit = [&](glm::vec2 p) {
        const ui::Graphic* g = pointer.Raycast(p);
        return g ? g->object().name() : std::string("none");
    };
    // The viewport spans y 400..600; row 4 lies below it, clipped away: the pointer finds nothing there.
    EXPECT_EQ(hit({500, 590}), "Row0");
    EXPECT_EQ(hit({500, 380}), "none");

    // A tap still clicks; a press that travels becomes a drag and clicks nothing.
    pointer.Press({500, 590});
    pointer.Release({500, 590});
    EXPECT_EQ(clicked, "0");
    pointer.Press({500, 450});
    pointer.Move({500, 455}); // within the slop: still a press
    EXPECT_FALSE(pointer.isDragging());
    pointer.Move({500, 550});
    EXPECT_TRUE(pointer.isDragging());
    pointer.Release({500, 550});
    EXPECT_EQ(clicked, "0");
    EXPECT_FLOAT_EQ(view->scrollPosition(), 95.f); // followed the finger past the slop
    EXPECT_EQ(hit({500, 590}), "Row2"); // row 1 now spans 595..645


    struct Case {
        float notches;
        float expected;
    };
    const Case wheel[] = {{-1, 155}, {-10, 300}, {2, 180}, {10, 0}}; // 60 units a notch, clamped
    for (const Case& c : wheel) {
        pointer.Scroll({500, 500}, c.notches);
        EXPECT_FLOAT_EQ(view->scrollPosition(), c.expected) << c.notches;
    }
    pointer.Scroll({500, 900}, -1); // not over the view
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0.f);

    // Content that shrinks pulls the position back within it.
    view->SetScrollPosition(300);
    for (int i = 4; i < 10; ++i) contentObject->Find("Row" + std::to_string(i))->SetActive(false);
    world.RunFrames(2); // the layout and the view may tick in either order
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0.f);
}

} // namespace
