/*
 * Appends interface shapes and text to one ImGui draw list, chosen once in the constructor. Calls
 * only queue commands, in painting order, so later shapes cover earlier ones when ImGui renders
 * the frame. MeasureText and Text both pick their face through FontFor, which keeps measured and
 * drawn sizes in agreement.
 */
#include "platform/render/UiDraw.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/render/Window.h"

namespace engine {
namespace {

ImVec2 V(glm::vec2 v) { return {v.x, v.y}; }
ImU32 C(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

} // namespace

UiPainter::UiPainter(const UiFonts& fonts, Layer layer)
    : _fonts(fonts),
      _list(layer == Layer::Background ? ImGui::GetBackgroundDrawList() : ImGui::GetForegroundDrawList()) {}

void UiPainter::FillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float rounding) {
    _list->AddRectFilled(V(min), V(max), C(color), rounding);
}

void UiPainter::StrokeRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float thickness, float rounding) {
    _list->AddRect(V(min), V(max), C(color), rounding, 0, thickness);
}

void UiPainter::FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) {
    _list->AddCircleFilled(V(centre), radius, C(color));
}

// A start of 0 with fraction 0.25 runs from -90 to 0 degrees, the upper right quarter, in 12
// segments.
void UiPainter::FillPie(glm::vec2 centre, float radius, float startDegrees, float fraction, const glm::vec4& color) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction <= 0.f) return;
    if (fraction >= 1.f) {
        FillCircle(centre, radius, color);
        return;
    }
    // ImGui measures angles from +x towards +y (down on screen); ours start at "up" and run clockwise.
    const float start = glm::radians(startDegrees - 90.f);
    const float end = start + fraction * 2.f * 3.14159265f;
    const int segments = std::max(3, static_cast<int>(std::ceil(fraction * 48.f)));
    // The centre goes in first, so the filled outline closes back to it as a slice.
    _list->PathLineTo(V(centre));
    _list->PathArcTo(V(centre), radius, start, end, segments);
    _list->PathFillConvex(C(color));
}

void UiPainter::Line(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float thickness) {
    _list->AddLine(V(a), V(b), C(color), thickness);
}

// Regular text keeps the body face at any size. With a 16 pixel body, bold text above 20.8 takes
// the large face if there is one.
ImFont* UiPainter::FontFor(float size, bool bold) const {
    ImFont* body = _fonts.body ? _fonts.body : ImGui::GetFont();
    if (!bold) return body;
    // The large face is rasterised at twice the body size; scaling it down stays crisp, scaling
    // the body face up blurs.
    if (_fonts.large && size > body->FontSize * 1.3f) return _fonts.large;
    return _fonts.bold ? _fonts.bold : body;
}

glm::vec2 UiPainter::MeasureText(std::string_view text, float size, bool bold) const {
    ImFont* font = FontFor(size, bold);
    // The huge width limit and zero wrap width keep the text uncut and unwrapped; the explicit end
    // is needed because a string_view may lack a terminator.
    const ImVec2 s = font->CalcTextSizeA(size, 1e9f, 0.f, text.data(), text.data() + text.size());
    return {s.x, s.y};
}

void UiPainter::Text(glm::vec2 position, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    ImFont* font = FontFor(style.size, style.bold);
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 box = font->CalcTextSizeA(style.size, 1e9f, 0.f, begin, end);
    // Pivot is a fraction of the text box: 0.5, 0.5 centres a 40 by 10 box at 100, 50 by starting
    // at 80, 45. Rounding keeps glyphs on whole pixels.
    const glm::vec2 at = glm::round(position - style.pivot * glm::vec2(box.x, box.y));
    // The shadow is queued first so the text covers it.
    if (style.shadowColor.a > 0.f) _list->AddText(font, style.size, V(at + glm::vec2(1.f)), C(style.shadowColor), begin, end);
    _list->AddText(font, style.size, V(at), C(style.color), begin, end);
}

// Passing true intersects with the current clip, so nested clips only narrow; pair each push with
// PopClip.
void UiPainter::PushClip(glm::vec2 min, glm::vec2 max) { _list->PushClipRect(V(min), V(max), true); }

void UiPainter::PopClip() { _list->PopClipRect(); }

} // namespace engine
