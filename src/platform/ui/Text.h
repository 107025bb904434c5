#pragma once
// Text in its Rect, drawn with the interface font: lines break at '\n' and, with wrap on, at the
// spaces that keep each line within the rectangle's width (a word wider than that gets a line of
// its own and overflows). The block of lines sits in the rectangle by its alignment; lines that do
// not fit its height overflow it too. Widths are measured with a FontMetrics: the painter's while
// drawing, FontMetrics::Current() for layout.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/EnumNames.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// Where the text sits inside its rectangle; values as in the level data.
enum class TextAlignment : int32_t {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

} // namespace engine::ui

template <> struct engine::EnumNames<engine::ui::TextAlignment> {
    using A = engine::ui::TextAlignment;
    static constexpr engine::EnumEntry entries[] = {
        {"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight},
    };
};

namespace engine::ui {

class FontMetrics;

class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    // Reuses the string's storage: a counter updated every frame does not allocate once it has
    // held its longest text.
    void SetText(std::string_view text) { _text.assign(text.data(), text.size()); }

    // Canvas units (> 0).
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }

    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

    // Off by default: lines break only at '\n'.
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    // The lines as drawn in `width` units (views into text(); valid until it changes). Reuses `out`.
    void GetLines(const FontMetrics& metrics, float width, std::vector<std::string_view>& out) const;
    // Height of those lines, for layouts that size a row to its text.
    float PreferredHeight(const FontMetrics& metrics, float width) const;

    void Draw(Painter& painter, const glm::vec4& color) const override;

    void Reflect(Fields& f);

private:
    std::string _text;
    int _fontSize = 14;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    bool _wrap = false;
};

} // namespace engine::ui
