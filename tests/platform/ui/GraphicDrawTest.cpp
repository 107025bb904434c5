// What graphics draw through a Painter (the renderer's interface pass calls the same Draw), and how
// text breaks into lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Rect.h"
#include "platform/ui/SpriteShape.h"
#include "platform/ui/Text.h"

namespace ui = engine::ui;

namespace {

// Every glyph one unit per unit of size, spaces included; lines `size` apart.
class UnitMetrics final : public ui::FontMetrics {
public:
    // size() counts bytes, which equals characters for the plain ASCII texts these tests wrap.
    float Width(std::string_view text, float size) const override { return static_cast<float>(text.size()) * size; }
    float LineHeight(float size) const override { return size; }
};

// Turns each draw call into a short string, so a test can compare a whole drawing with a list.
// Colors and line widths are left out, and discs and fans keep only their number of points.
class RecordingPainter final : public ui::Painter {
public:
    void FillQuad(const std::array<glm::vec2, 4>& c, const glm::vec4&) override {
        // Two opposite corners are enough for an upright box. The casts drop fractions, so the
        // tests use sizes that give whole numbers.
        calls.push_back("quad " + std::to_string(int(c[0].x)) + "," + std::to_string(int(c[0].y)) + " " +
                        std::to_string(int(c[2].x)) + "," + std::to_string(int(c[2].y)));
    }
    void FillConvex(std::span<const glm::vec2> p, const glm::vec4&) override {
        calls.push_back("disc " + std::to_string(p.size()));
    }
    void FillFan(glm::vec2, std::span<const glm::vec2> rim, const glm::vec4&) override {
        calls.push_back("fan " + std::to_string(rim.size()));
    }
    void Polyline(std::span<const glm::vec2>, bool closed, float, const glm::vec4&) override {
        // A closed line is a ring and an open one is the arc of a spinner.
        calls.push_back(closed ? "ring" : "arc");
    }
    void TextBlock(const ui::Box&, std::span<const std::string_view> lines, glm::vec2 align, float,
                   const glm::vec4&) override {
        std::string all;
        for (std::string_view l : lines) all += "[" + std::string(l) + "]";
        // to_string writes 1 as 1.000000; the first three characters keep 1.0.
        calls.push_back("text " + all + " " + std::to_string(align.x) .substr(0, 3) + " " + std::to_string(align.y).substr(0, 3));
    }
    const ui::FontMetrics& fontMetrics() const override { return metrics; }

    UnitMetrics metrics;
    std::vector<std::string> calls;
};

class GraphicDraw : public ::testing::Test {
protected:
    // The element gets its Rect with a size before the graphic is added, so there is a box to draw
    // in. The world owns the object; the test just borrows the pointer.
    template <class T> T* Make(glm::vec2 size) {
        engine::SceneObject* o = world.Make("Element");
        o->AddComponent<ui::Rect>()->SetSizeDelta(size);
        return o->AddComponent<T>();
    }
    std::vector<std::string> Drawn(const ui::Graphic& g) {
        // Cleared first, so the result holds the calls of this one Draw.
        painter.calls.clear();
        g.Draw(painter, glm::vec4(1.f));
        return painter.calls;
    }

    engine::testing::TestWorld world;
    RecordingPainter painter;
};

using Calls = std::vector<std::string>;

TEST_F(GraphicDraw, ImagesDrawTheirSpriteShapeAsFarAsTheyAreFilled) {
    auto* image = Make<ui::Image>({100, 40});
    EXPECT_EQ(Drawn(*image), Calls{"quad -50,-20 50,20"});

    image->SetType(ui::ImageType::Filled);
    image->SetFillMethod(ui::FillMethod::Horizontal);
    // A quarter of the 100 units, measured from the left edge: -50 to -25.
    image->SetFillAmount(0.25f);
    EXPECT_EQ(Drawn(*image), Calls{"quad -50,-20 -25,20"});
    // With nothing filled no call is made at all, not even for an empty quad.
    image->SetFillAmount(0.f);
    EXPECT_EQ(Drawn(*image), Calls{});

    image->SetFillMethod(ui::FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    // 24 of 48 segments, and the two corners the half turn passes.
    EXPECT_EQ(Drawn(*image), Calls{"fan 27"});

    // The fill amount is still 0.5 here, but a Simple image ignores it and draws the full disc of
    // 48 points.
    image->SetType(ui::ImageType::Simple);
    image->SetSprite("Dot");
    EXPECT_EQ(Drawn(*image), Calls{"disc 48"});
    image->SetSprite("timer_ring");
    EXPECT_EQ(Drawn(*image), Calls{"ring"});
    image->SetSprite("LoadingSpinner");
    EXPECT_EQ(Drawn(*image), Calls{"arc"});

    // A bare Graphic only stops the pointer.
    EXPECT_EQ(Drawn(*Make<ui::Graphic>({10, 10})), Calls{});
}

TEST_F(GraphicDraw, SpriteNamesChooseTheirShape) {
    // The telling part may stand at the front or the end of a name, and "dot" matches here as
    // "Dot" does above. A name without one, or an empty name, falls back to the box.
    const std::pair<const char*, ui::SpriteShape> cases[] = {
        {"", ui::SpriteShape::Box},           {"Panel", ui::SpriteShape::Box},
        {"timer_ring", ui::SpriteShape::Ring}, {"LoadingSpinner", ui::SpriteShape::Spinner},
        {"CoinCircle", ui::SpriteShape::Circle}, {"dot", ui::SpriteShape::Circle},
        {"RoundButton", ui::SpriteShape::Circle},
    };
    for (const auto& [name, shape] : cases) EXPECT_EQ(ui::ShapeOf(name), shape) << name;
}

TEST_F(GraphicDraw, TextWrapsAtSpacesWithinItsWidth) {
    struct Case {
        const char* text;
        bool wrap;
        float width;
        std::vector<std::string> lines;
    };
    // Unit metrics at size 1: a line of n characters is n wide.
    const Case cases[] = {
        {"the quick brown fox", false, 10, {"the quick brown fox"}},
        {"the quick brown fox", true, 10, {"the quick", "brown fox"}},
        {"the quick brown fox", true, 9, {"the quick", "brown fox"}},   // exactly the width fits
        {"the quick brown fox", true, 8, {"the", "quick", "brown", "fox"}},
        {"a verylongword b", true, 5, {"a", "verylongword", "b"}},     // a long word overflows alone
        {"one two\n\nthree", true, 7, {"one two", "", "three"}},     // authored breaks and blank lines stay
        {"spaced   out  words", true, 8, {"spaced", "out", "words"}}, // the spaces at a break go
        {"", true, 5, {""}},
    };
    auto* text = Make<ui::Text>({10, 10});
    text->SetFontSize(1);
    // One buffer serves all the cases, so GetLines has to replace its contents, not append to
    // them.
    std::vector<std::string_view> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
        text->SetText(c.text);
        text->SetWrap(c.wrap);
        text->GetLines(painter.metrics, c.width, lines);
        // Copied into strings for the comparison, before the next SetText: a string_view does not
        // own its characters.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
    }
    text->SetText("the quick brown fox");
    text->SetFontSize(2);
    // At size 2 each character is 2 wide, so 20 units hold ten of them. "the quick" takes 18 and
    // fits, a third word does not, and two lines of height 2 give 4.
    EXPECT_EQ(text->PreferredHeight(painter.metrics, 20.f), 4.f) << "two lines of size 2";
}

TEST_F(GraphicDraw, TextDrawsItsWrappedLinesWhereItsAlignmentSays) {
    auto* text = Make<ui::Text>({10, 30});
    text->SetFontSize(1);
    text->SetText("the quick brown fox");
    text->SetWrap(true);
    // Alignment reaches the painter as a fraction per axis, with 1.0 1.0 for the lower right, so y
    // counts downwards.
    text->SetAlignment(ui::TextAlignment::LowerRight);
    EXPECT_EQ(Drawn(*text), Calls{"text [the quick][brown fox] 1.0 1.0"});
    text->SetAlignment(ui::TextAlignment::MiddleCenter);
    // GetLines gives one empty line for an empty text, yet Draw makes no call for it.
    text->SetText("");
    EXPECT_EQ(Drawn(*text), Calls{});
}

TEST(FontMetrics, TheHeadlessModelCountsCharactersNotBytes) {
    // The expected widths are built from the model's own constants, so tuning those does not break
    // the test.
    const ui::FontMetrics& m = ui::FontMetrics::Current();
    EXPECT_FLOAT_EQ(m.Width("ab", 10.f), 2 * ui::ApproximateFontMetrics::kGlyph * 10.f);
    EXPECT_FLOAT_EQ(m.Width("a b", 10.f), (2 * ui::ApproximateFontMetrics::kGlyph + ui::ApproximateFontMetrics::kSpace) * 10.f);
    // Each accented letter is two bytes in UTF-8, so the text has 5 bytes but 3 characters and
    // must be as wide as "ete". The escape ends at the t because t is not a hex digit.
    EXPECT_FLOAT_EQ(m.Width("\xc3\xa9t\xc3\xa9", 10.f), m.Width("ete", 10.f)); // "été"
    EXPECT_FLOAT_EQ(m.LineHeight(10.f), ui::ApproximateFontMetrics::kLine * 10.f);
}

} // namespace
