#pragma once
// Screen-space drawing on top of the scene through ImGui's draw lists: the primitives the retained
// interface's back end is built from (panels, bars, icons made of shapes, labels).
//
// Coordinates are window units with the origin at the top-left corner and y down, as ImGui and
// SDL's mouse events count them. The interface models lay out bottom-up (see Camera.h); their back
// end flips y once, at its edge: y_here = windowHeight - y_there.
//
// Use only between Window::BeginUi() and Window::EndUi(). Nothing here allocates per call: text
// is passed through as a view and ImGui's lists keep their capacity between frames.

#include <string_view>

#include <glm/glm.hpp>

struct ImDrawList;
struct ImFont;

namespace engine {

struct UiFonts;

struct TextStyle {
    float size = 18.f;               // pixel height
    glm::vec4 color{1.f};            // RGBA
    glm::vec2 pivot{0.f};            // which point of the text box sits at the position: (0, 0)
                                     // top-left, (0.5, 0.5) centre, (1, 1) bottom-right
    bool bold = false;
    glm::vec4 shadowColor{0.f};      // drawn one pixel down-right first when its alpha > 0
};

class UiPainter {
public:
    // Behind ImGui's windows (the game's interface) or in front of them (overlays, fades).
    enum class Layer { Background, Foreground };

    UiPainter(const UiFonts& fonts, Layer layer = Layer::Background);

    void FillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float rounding = 0.f);
    void StrokeRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float thickness = 1.f,
                    float rounding = 0.f);
    void FillCircle(glm::vec2 centre, float radius, const glm::vec4& color);
    // A pie slice for radial fills (timers, progress rings): from `startDegrees` (0 = up,
    // clockwise on screen) over `fraction` of the full turn, in [0, 1].
    void FillPie(glm::vec2 centre, float radius, float startDegrees, float fraction, const glm::vec4& color);
    void Line(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float thickness = 1.f);

    void Text(glm::vec2 position, std::string_view text, const TextStyle& style = {});
    glm::vec2 MeasureText(std::string_view text, float size, bool bold = false) const;

    // Clip what follows to a rectangle (scroll views, masks); pairs must match.
    void PushClip(glm::vec2 min, glm::vec2 max);
    void PopClip();

private:
    ImFont* FontFor(float size, bool bold) const;

    const UiFonts& _fonts;
    ImDrawList* _list;
};

} // namespace engine
