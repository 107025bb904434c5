#pragma once
// A line (or lines) of text in its Rect, drawn with the interface font.

#include <cstdint>
#include <string>
#include <string_view>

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

    void Reflect(Fields& f);

private:
    std::string _text;
    int _fontSize = 14;
    TextAlignment _alignment = TextAlignment::UpperLeft;
};

} // namespace engine::ui
