/*
 * Picks the metrics text is measured with, the current world's or a shared built-in estimate, and
 * computes that estimate by counting characters.
 */
#include "platform/ui/FontMetrics.h"

#include "platform/base/WorldContext.h"

namespace engine::ui {

namespace {
const ApproximateFontMetrics kApproximate;
} // namespace

const FontMetrics& FontMetrics::Current() {
    const FontMetrics* installed = WorldContext::Current().InstalledOrOuter<const FontMetrics>();
    return installed ? *installed : kApproximate;
}

void FontMetrics::SetCurrent(const FontMetrics* metrics) {
    WorldContext::Current().Install<const FontMetrics>(metrics);
}

void FontMetrics::Uninstall(const FontMetrics* metrics) {
    WorldContext::Uninstall<const FontMetrics>(metrics);
}

float ApproximateFontMetrics::Width(std::string_view text, float size) const {
    float em = 0.f;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue; // a continuation byte: part of the character before
        // Lead bytes and ASCII add one advance each: "a b" at size 10 gives (0.6 + 0.32 + 0.6) x
        // 10 = 15.2.
        em += c == ' ' ? kSpace : kGlyph;
    }
    return em * size;
}

} // namespace engine::ui
