#pragma once
// What an interface graphic draws itself with. The renderer's interface pass walks the canvases,
// and for each visible Graphic calls Graphic::Draw with a Painter already set to that graphic's
// Rect: every point is in the Rect's own space (canvas units, origin at its pivot, y up), and the
// painter takes it through the element's scale, rotation, canvas and camera to the window. So a new
// kind of graphic draws by overriding Draw; nothing of the renderer changes.
//
// Shapes take their colour as given (the pass has already multiplied in the groups' alpha and the
// button's tint). Points are passed as spans the caller keeps; the painter copies what it needs,
// so a graphic can reuse one buffer for all its shapes. Tests record the calls.

#include <array>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui/Box.h"

namespace engine::ui {

class FontMetrics;

class Painter {
public:
    virtual ~Painter() = default;

    // A filled convex quadrilateral (corners in order around it).
    virtual void FillQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& color) = 0;
    // A filled convex polygon, anti-aliased at its edges.
    virtual void FillConvex(std::span<const glm::vec2> points, const glm::vec4& color) = 0;
    // Triangles from `centre` to each pair of consecutive rim points, with no anti-aliased fringe,
    // so that neighbouring slices (radial fills) leave no seams.
    virtual void FillFan(glm::vec2 centre, std::span<const glm::vec2> rim, const glm::vec4& color) = 0;
    // A line through the points; `thickness` in element units (drawn at least one pixel wide).
    virtual void Polyline(std::span<const glm::vec2> points, bool closed, float thickness, const glm::vec4& color) = 0;

    // Lines of text in `box` (element space), stacked as a block and placed by `align` (fractions:
    // x 0 left .. 1 right, y 0 top .. 1 bottom) within the box as it appears on screen; each line
    // is aligned the same way across it. `size` is the font size in element units. Text is drawn
    // upright on the screen even in a rotated or tilted element.
    virtual void TextBlock(const Box& box, std::span<const std::string_view> lines, glm::vec2 align, float size,
                           const glm::vec4& color) = 0;
    // Pixel size of the picture the back end has for a sprite name ((0, 0): none; draw a shape).
    virtual glm::ivec2 PictureSize(std::string_view /*sprite*/) { return {0, 0}; }
    // That picture stretched over `box`, showing only the part of it that `shown` covers (a linear
    // fill), tinted by `color`.
    virtual void Picture(std::string_view /*sprite*/, const Box& /*box*/, const Box& /*shown*/,
                         const glm::vec4& /*color*/) {}

    // How text measures as this painter draws it, in element units (a back end may draw small
    // text larger than asked so that it stays legible; its metrics say so).
    virtual const FontMetrics& fontMetrics() const = 0;
};

} // namespace engine::ui
