/*
 * Turns shapes, pictures and text given in element space into ImGui background draw commands.
 * SetCanvas must come first, then SetElement, because Map goes through both the canvas and the
 * element's matrix, and SetElement itself calls Map to measure the scale. That scale then sizes
 * line widths and text, for drawing and for the metrics alike. Mapped outlines share one
 * caller-owned buffer, overwritten by each shape that uses it.
 */
#include "platform/render/InterfacePainter.h"

#include <algorithm>
#include <cstdint>

#include <imgui.h>

#include "platform/render/SpriteImages.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Clamping first lets a brightened channel, say 1.1, pack as 255.
ImU32 Colour(const glm::vec4& c) {
    const glm::vec4 k = glm::clamp(c, glm::vec4(0.f), glm::vec4(1.f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(k.r, k.g, k.b, k.a));
}

ImVec2 V(glm::vec2 p) { return {p.x, p.y}; }

constexpr float kBoldPixels = 24.f;

} // namespace

InterfacePainter::InterfacePainter(const UiFonts& fonts, glm::vec2 windowSize, std::vector<glm::vec2>& scratch)
    : _ui(fonts), _list(ImGui::GetBackgroundDrawList()), _window(windowSize), _mapped(scratch) {}

void InterfacePainter::SetCanvas(const ui::Canvas& canvas) {
    _canvas = &canvas;
    _worldCanvas = canvas.renderMode() == ui::RenderMode::WorldSpace;
}

void InterfacePainter::SetElement(const glm::mat3& localToCanvas, const ui::Box& rect) {
    _localToCanvas = localToCanvas;
    _rect = rect;
    // The scale is measured by mapping the centre and the points one unit along x and y from it.
    // If those land 2 and 0.5 window units away, the scale is (2, 0.5). The floor of 1e-4 keeps
    // ElementMetrics from dividing by zero when an element is squashed flat.
    const glm::vec2 c = rect.center();
    const glm::vec2 at = Map(c);
    _scale = glm::max(glm::vec2(1e-4f), glm::vec2(glm::length(Map(c + glm::vec2(1.f, 0.f)) - at),
                                                   glm::length(Map(c + glm::vec2(0.f, 1.f)) - at)));
}

glm::vec2 InterfacePainter::Map(glm::vec2 local) const {
    const glm::vec2 s = _canvas->CanvasToScreen(glm::vec2(_localToCanvas * glm::vec3(local, 1.f)));
    // The canvas's screen y runs up and the window's runs down: in a window 720 high, y 700
    // becomes 20.
    return {s.x, _window.y - s.y};
}

ui::Box InterfacePainter::ElementWindowBounds() const {
    const std::array<glm::vec2, 4> corners{Map(_rect.min), Map({_rect.min.x, _rect.max.y}), Map(_rect.max),
                                           Map({_rect.max.x, _rect.min.y})};
    // Starting from a real corner and growing gives the upright box around a rotated or tilted
    // element, which may be larger than the element itself.
    ui::Box b{corners[0], corners[0]};
    for (glm::vec2 p : corners) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

bool InterfacePainter::ElementVisible() const {
    if (_worldCanvas) {
        // One corner level with or behind the camera drops the whole element, since its projection
        // could not be used for bounds or shapes. This has to come before the bounds test, which
        // maps those same corners.
        const std::array<glm::vec2, 4> corners{_rect.min, glm::vec2(_rect.min.x, _rect.max.y), _rect.max,
                                               glm::vec2(_rect.max.x, _rect.min.y)};
        for (glm::vec2 p : corners)
            if (_canvas->DepthOf(glm::vec2(_localToCanvas * glm::vec3(p, 1.f))) <= 0.f) return false;
    }
    const ui::Box b = ElementWindowBounds();
    // Touching the window's edge still counts as visible.
    return b.max.x >= 0.f && b.max.y >= 0.f && b.min.x <= _window.x && b.min.y <= _window.y;
}

void InterfacePainter::PushClip(const ui::Box& w) { _list->PushClipRect(V(w.min), V(w.max), true); }

void InterfacePainter::PopClip() { _list->PopClipRect(); }

// The result is the shared buffer itself, so it holds only until the next call.
const std::vector<glm::vec2>& InterfacePainter::Mapped(std::span<const glm::vec2> points) {
    _mapped.clear();
    for (glm::vec2 p : points) _mapped.push_back(Map(p));
    return _mapped;
}

void InterfacePainter::FillQuad(const std::array<glm::vec2, 4>& c, const glm::vec4& color) {
    _list->AddQuadFilled(V(Map(c[0])), V(Map(c[1])), V(Map(c[2])), V(Map(c[3])), Colour(color));
}

void InterfacePainter::FillConvex(std::span<const glm::vec2> points, const glm::vec4& color) {
    if (points.size() < 3) return;
    const auto& m = Mapped(points);
    // ImGui's anti-aliased fill puts its fringe outside only for outlines clockwise on screen
    // (a positive area in window units, y down); either winding may come in.
    float area = 0.f;
    // Sums twice the signed area. For (0,0), (1,0), (1,1) the terms are 0, 0 and 1, so the outline
    // is clockwise on screen and stays as it is.
    for (size_t i = 0, j = m.size() - 1; i < m.size(); j = i++) area += m[j].x * m[i].y - m[i].x * m[j].y;
    // `m` refers to `_mapped`, so the reversal shows through it in the call below.
    if (area < 0.f) std::reverse(_mapped.begin(), _mapped.end());
    // The cast relies on glm::vec2 and ImVec2 both being two packed floats.
    _list->AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(m.data()), static_cast<int>(m.size()), Colour(color));
}

// Writes triangles straight into the draw list, without an anti-aliased fringe. The fan is open:
// the last rim point is not joined to the first, so a full disc needs its first point repeated at
// the end.
void InterfacePainter::FillFan(glm::vec2 centre, std::span<const glm::vec2> rim, const glm::vec4& color) {
    if (rim.size() < 2) return;
    const ImU32 col = Colour(color);
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    const int n = static_cast<int>(rim.size());
    // The reserved counts must match what is written below: 4 rim points make 5 vertices and 3
    // triangles, hence 9 indices.
    _list->PrimReserve((n - 1) * 3, n + 1);
    // Read after PrimReserve, which may restart the index count for a new vertex range, and before
    // PrimWriteVtx, which advances it.
    const auto base = static_cast<ImDrawIdx>(_list->_VtxCurrentIdx);
    _list->PrimWriteVtx(V(Map(centre)), uv, col);
    for (glm::vec2 p : rim) _list->PrimWriteVtx(V(Map(p)), uv, col);
    for (int i = 0; i < n - 1; ++i) {
        _list->PrimWriteIdx(base);
        _list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        _list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
}

void InterfacePainter::Polyline(std::span<const glm::vec2> points, bool closed, float thickness, const glm::vec4& color) {
    const auto& m = Mapped(points);
    // Thickness scales along the element's y and never drops below one window unit, so thin lines
    // survive on small elements.
    _list->AddPolyline(reinterpret_cast<const ImVec2*>(m.data()), static_cast<int>(m.size()), Colour(color),
                       closed ? ImDrawFlags_Closed : ImDrawFlags_None, std::max(1.f, thickness * _scale.y));
}

glm::ivec2 InterfacePainter::PictureSize(std::string_view sprite) {
    if (!_images) return {0, 0};
    const SpriteImages::Picture picture = _images->Find(sprite);
    return picture ? picture.size : glm::ivec2(0);
}

void InterfacePainter::Picture(std::string_view sprite, const ui::Box& box, const ui::Box& shown, const glm::vec4& color) {
    const SpriteImages::Picture picture = _images ? _images->Find(sprite) : SpriteImages::Picture{};
    if (!picture) return;
    // Element space runs y up, the picture's rows from the top.
    const glm::vec2 lo = (shown.min - box.min) / box.size(), hi = (shown.max - box.min) / box.size();
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(picture.texture));
    // Corners go from the top left, clockwise in an unrotated element, each paired with its
    // texture coordinate. If `shown` is the top half of `box`, lo.y is 0.5 and hi.y is 1, so v
    // runs from 0 to 0.5, the picture's upper rows.
    _list->AddImageQuad(texture, V(Map({shown.min.x, shown.max.y})), V(Map(shown.max)), V(Map({shown.max.x, shown.min.y})),
                        V(Map(shown.min)), ImVec2(lo.x, 1.f - hi.y), ImVec2(hi.x, 1.f - hi.y), ImVec2(hi.x, 1.f - lo.y),
                        ImVec2(lo.x, 1.f - lo.y), Colour(color));
}

float InterfacePainter::PixelSize(float size) const { return std::max(kMinTextPixels, size * _scale.y); }

void InterfacePainter::TextBlock(const ui::Box& box, std::span<const std::string_view> lines, glm::vec2 align,
                                 float size, const glm::vec4& color) {
    // Makes the box the current rectangle, so the scale is measured at its centre; it stays
    // current after the call.
    SetElement(_localToCanvas, box);
    // The box's upright bounds on screen: lines are placed there one by one, so centred and
    // right-aligned lines line up as authored.
    const ui::Box bounds = ElementWindowBounds();
    TextStyle style;
    style.size = PixelSize(size);
    style.color = color;
    style.bold = style.size >= kBoldPixels;
    style.shadowColor = {0.f, 0.f, 0.f, 0.35f * color.a};
    style.pivot = {align.x, 0.f};
    const float lineHeight = _ui.MeasureText("Ag", style.size, style.bold).y;
    const float block = lineHeight * static_cast<float>(lines.size());
    // `align` shares out the free space, with y 0 at the top. In bounds 100 high, two lines of 20
    // leave 60, so align.y 0.5 starts them 30 down. Lines taller than the bounds leave a negative
    // remainder and stick out.
    glm::vec2 at(bounds.min.x + bounds.size().x * align.x, bounds.min.y + (bounds.size().y - block) * align.y);
    for (std::string_view line : lines) {
        _ui.Text(at, line, style);
        at.y += lineHeight;
    }
}

// Measures at the clamped pixel size and divides back by the x scale. At scale 0.5, size 10 would
// be 5 pixels but is measured at 13, and 40 pixels of text count as 80 element units. The answer
// holds only for the element set last.
float InterfacePainter::ElementMetrics::Width(std::string_view text, float size) const {
    const float px = _p.PixelSize(size);
    return _p._ui.MeasureText(text, px, px >= kBoldPixels).x / _p._scale.x;
}

float InterfacePainter::ElementMetrics::LineHeight(float size) const {
    const float px = _p.PixelSize(size);
    return _p._ui.MeasureText("Ag", px, px >= kBoldPixels).y / _p._scale.y;
}

} // namespace engine
