#pragma once
// The ImGui side of ui::Painter: draws one graphic's shapes into the background draw list, taking
// each point from the element's Rect space through the canvas (and, for world canvases, the
// camera) to the window (origin top-left, y down), so rotated, scaled and projected elements are
// drawn where the pointer finds them.
//
// Text uses DejaVu Sans at the element's size on screen (its height there), never below
// kMinTextPixels, so labels authored for a tall phone layout stay readable in a 720p window; its
// metrics (fontMetrics()) include that, so wrapping matches what is drawn. Text at 24 pixels and up is bold, with a soft
// shadow that keeps light labels legible over a light floor.
//
// Use between Window::BeginUi and EndUi. Nothing allocates once ImGui's lists have grown.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/UiDraw.h"
#include "platform/ui/Box.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Painter.h"

struct ImDrawList;

namespace engine {

class SpriteImages;
struct UiFonts;
namespace ui {
class Canvas;
}

class InterfacePainter final : public ui::Painter {
public:
    static constexpr float kMinTextPixels = 13.f;

    // `scratch` holds mapped points between calls; the caller keeps it from frame to frame.
    InterfacePainter(const UiFonts& fonts, glm::vec2 windowSize, std::vector<glm::vec2>& scratch);
    // Where pictures come from (data/sprites); none: every sprite is a shape.
    void SetSpriteImages(SpriteImages* images) { _images = images; }

    // The canvas the next elements lay out in.
    void SetCanvas(const ui::Canvas& canvas);
    // The element drawn next: its Rect's space to canvas space, and its rectangle in that space.
    void SetElement(const glm::mat3& localToCanvas, const ui::Box& rect);
    // Whether the element's rectangle is in front of the camera (world canvases) and on screen.
    bool ElementVisible() const;
    // Window bounds of the element's rectangle.
    ui::Box ElementWindowBounds() const;

    // Clips what follows to window bounds, within the clip already in force; pairs must match.
    void PushClip(const ui::Box& windowBounds);
    void PopClip();

    void FillQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& color) override;
    void FillConvex(std::span<const glm::vec2> points, const glm::vec4& color) override;
    void FillFan(glm::vec2 centre, std::span<const glm::vec2> rim, const glm::vec4& color) override;
    void Polyline(std::span<const glm::vec2> points, bool closed, float thickness, const glm::vec4& color) override;
    void TextBlock(const ui::Box& box, std::span<const std::string_view> lines, glm::vec2 align, float size,
                   const glm::vec4& color) override;
    glm::ivec2 PictureSize(std::string_view sprite) override;
    void Picture(std::string_view sprite, const ui::Box& box, const ui::Box& shown, const glm::vec4& color) override;
    const ui::FontMetrics& fontMetrics() const override { return _metrics; }

    // Element space -> window units.
    glm::vec2 Map(glm::vec2 local) const;

private:
    // Text measured as drawn: pixels at the clamped size, back in element units.
    class ElementMetrics final : public ui::FontMetrics {
    public:
        explicit ElementMetrics(const InterfacePainter& p) : _p(p) {}
        float Width(std::string_view text, float size) const override;
        float LineHeight(float size) const override;

    private:
        const InterfacePainter& _p;
    };

    float PixelSize(float size) const;
    const std::vector<glm::vec2>& Mapped(std::span<const glm::vec2> points);

    UiPainter _ui;
    ImDrawList* _list;
    glm::vec2 _window;
    const ui::Canvas* _canvas = nullptr;
    bool _worldCanvas = false;
    glm::mat3 _localToCanvas{1.f};
    ui::Box _rect;
    // Window units per element unit at the element's centre, along its x and its y (they differ on
    // a tilted world canvas): widths measure along x, text sizes along y.
    glm::vec2 _scale{1.f};
    ElementMetrics _metrics{*this};
    std::vector<glm::vec2>& _mapped;
    SpriteImages* _images = nullptr;
};

} // namespace engine
