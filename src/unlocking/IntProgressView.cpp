/*
 * Fills a text pattern with two integers in a single left-to-right scan and shows the result if a
 * text element is set.
 */
#include "unlocking/IntProgressView.h"

#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

std::string IntProgressView::Format(const std::string& pattern, int32_t current, int32_t target) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length check comes first, so a trailing "{0" is copied as it stands, as is "{2}".
        // With 3 and 5, "{0}/{1}" gives "3/5".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            out += std::to_string(pattern[i + 1] == '0' ? current : target);
            // Lands on the closing brace; the loop's own increment then passes it.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void IntProgressView::SetText(engine::ui::Text* text) { _text = text; }

void IntProgressView::Display(int32_t currentProgress, int32_t targetProgress) {
    if (engine::ui::Text* text = _text.Get()) text->SetText(Format(_pattern, currentProgress, targetProgress));
}

void IntProgressView::Reflect(engine::Fields& f) {
    f("_text", _text);
    f("_pattern", _pattern);
}
