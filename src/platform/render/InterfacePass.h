#pragma once
// Draws the retained interface (platform/ui) every frame through ImGui's draw lists, behind the
// developer panel: world-space canvases first (farthest first, as if part of the scene), then
// screen-space canvases by sorting order; then the floating touch joysticks on top.
//
// Each canvas's tree is walked parent before children, later siblings over earlier ones, skipping
// inactive objects and nested canvases (they draw in their own turn). Group alphas multiply down
// the walk, a Button tints the graphics on its object and below by its state, and a Mask clips its
// branch. Each visible Graphic draws itself (Graphic::Draw) through an InterfacePainter set to its
// Rect, so the pass knows no kind of graphic: a game's own kinds draw with it unchanged.
//
// While it lives, FontMetrics::Current() measures with the interface font (from its first Draw on,
// once ImGui has built the font atlas), so headless layout and drawing agree.
//
// Performance: no allocation once the buffers have grown; O(interface elements) per frame.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/FontMetrics.h"

namespace engine {

class InterfacePainter;
class SceneObject;
class SpriteImages;
class UiPainter;
struct UiFonts;
namespace ui {
class Canvas;
}

class InterfacePass {
public:
    InterfacePass() = default;
    ~InterfacePass();
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    // Every enabled canvas. `windowSize` in window units. Between Window::BeginUi and EndUi.
    void Draw(const UiFonts& fonts, glm::vec2 windowSize);
    // Each visible OnScreenJoystick: the base where the drag began and the knob under the finger.
    void DrawJoysticks(glm::vec2 windowSize);

    // Where pictures come from (data/sprites); none: every sprite is a shape.
    void SetSpriteImages(SpriteImages* images) { _images = images; }

    // Graphics drawn by the last Draw.
    int drawnGraphics() const { return _drawn; }

private:
    struct Tint {
        glm::vec3 rgb{1.f};
        float alpha = 1.f;
    };
    // The interface font at a size in canvas units, for layout outside drawing.
    class CanvasMetrics final : public ui::FontMetrics {
    public:
        const UiFonts* fonts = nullptr;
        float Width(std::string_view text, float size) const override;
        float LineHeight(float size) const override;
    };

    void DrawCanvas(InterfacePainter& painter, const ui::Canvas& canvas);
    void DrawObject(InterfacePainter& painter, const ui::Canvas& canvas, const SceneObject& object, float alpha,
                    Tint tint);

    std::vector<ui::Canvas*> _order;
    std::vector<std::pair<float, ui::Canvas*>> _world;
    std::vector<glm::vec2> _points; // the painter's, kept between frames
    CanvasMetrics _metrics;
    SpriteImages* _images = nullptr;
    int _drawn = 0;
};

} // namespace engine
