#pragma once
// Draws the retained interface (platform/ui) every frame through ImGui's draw lists, behind the
// developer panel: world-space canvases first (farthest first, as if part of the scene), then
// screen-space canvases by sorting order; then the floating touch joystick on top.
//
// Each canvas's tree is walked parent before children, later siblings over earlier ones, skipping
// inactive objects and nested canvases (they draw in their own turn). Group alphas multiply down
// the walk; a Button tints the graphics on its object and below by its state. Every point goes
// element space -> canvas (Rect::LocalToCanvas) -> screen (Canvas::CanvasToScreen, which projects
// world canvases through their camera) -> window (y flipped: the interface counts from the bottom,
// ImGui from the top). So rotated, scaled and projected elements are drawn where the pointer finds
// them.
//
// Sprites are names. A name with a picture in SpriteImages (a PNG under data/sprites) is drawn as
// that picture, tinted by the graphic's colour; otherwise the backend knows a few shapes by name
// (see SpriteShape) and draws anything else as a plain tinted rectangle. Filled images show their fill: horizontal and
// vertical fills shrink the rectangle, radial fills are a fan of triangles swept from their origin.
// Text uses DejaVu Sans at the element's size on screen, never below kMinTextPixels, so labels
// authored for a tall phone layout stay readable in a 720p window.
//
// Performance: no allocation once the buffers have grown; O(interface elements) per frame.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct ImDrawList;
class SlicedFilledImage;

namespace engine {
class OnScreenJoystick;
class SceneObject;
class SpriteImages;
class UiPainter;
struct UiFonts;
namespace ui {
class Canvas;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace app {

enum class SpriteShape { Box, Circle, Ring, Spinner };

// The shape a sprite name stands for: "timer_ring" and names with "ring" are rings,
// "LoadingSpinner" and names with "spinner" an open ring, names with "circle", "dot" or "round"
// discs; everything else (and no sprite) a rectangle.
SpriteShape ShapeOf(std::string_view sprite);

class UiBackend {
public:
    static constexpr float kMinTextPixels = 13.f;

    // `windowSize` in window units. Between Window::BeginUi and EndUi.
    void Draw(const engine::UiFonts& fonts, glm::vec2 windowSize);
    // Two translucent circles: the base where the drag began and the knob under the finger.
    void DrawJoystick(const engine::OnScreenJoystick& joystick, glm::vec2 windowSize);

    // Where pictures come from; none: every sprite is a shape.
    void SetSpriteImages(engine::SpriteImages* images) { _images = images; }

    // Graphics drawn by the last Draw.
    int drawnGraphics() const { return _drawn; }

private:
    struct Tint {
        glm::vec3 rgb{1.f};
        float alpha = 1.f;
    };
    struct Frame;

    void DrawCanvas(Frame& f, const engine::ui::Canvas& canvas);
    void DrawObject(Frame& f, const engine::SceneObject& object, float alpha, Tint tint);
    void DrawImage(Frame& f, const engine::ui::Image& image, const glm::vec4& color);
    // False when the sprite has no picture.
    bool DrawPicture(Frame& f, const engine::ui::Image& image, const glm::vec4& color);
    void DrawText(Frame& f, const engine::ui::Text& text, const glm::vec4& color);
#if defined(BRIND_WITH_PRESENTATION)
    void DrawSliced(Frame& f, const SlicedFilledImage& image, const glm::vec4& color);
#endif

    std::vector<engine::ui::Canvas*> _order;
    std::vector<std::pair<float, engine::ui::Canvas*>> _world;
    std::vector<glm::vec2> _points;
    std::vector<float> _sweep;
    int _drawn = 0;
    engine::SpriteImages* _images = nullptr;
};

} // namespace app
