#include "platform/ui/Text.h"

#include "platform/data/Fields.h"

namespace engine::ui {

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("_text", _text);
    f("_fontSize", _fontSize);
    f("_alignment", _alignment);
    SetFontSize(_fontSize); // data bypasses the setter; a size of 0 would draw nothing
}

} // namespace engine::ui
