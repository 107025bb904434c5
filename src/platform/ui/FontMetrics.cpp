#include "platform/ui/FontMetrics.h"

namespace engine::ui {

namespace {
const ApproximateFontMetrics kApproximate;
const FontMetrics* s_current = nullptr;
} // namespace

const FontMetrics& FontMetrics::Current() { return s_current ? *s_current : kApproximate; }

void FontMetrics::SetCurrent(const FontMetrics* metrics) { s_current = metrics; }

float ApproximateFontMetrics::Width(std::string_view text, float size) const {
    float em = 0.f;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue; // a continuation byte: part of the character before
        em += c == ' ' ? kSpace : kGlyph;
    }
    return em * size;
}

} // namespace engine::ui
