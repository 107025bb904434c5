#pragma once
// The border of an interface rectangle as four segments on screen.

#include <array>

#include <glm/glm.hpp>

namespace engine::ui {
class Rect;
}

namespace Source::UI::EnemyPointersUI {

struct Segment {
    glm::vec2 from{0.f};
    glm::vec2 to{0.f};
};

class RectTransformExtensions {
public:
    // From the rectangle's screen corners in the order bottom-left, top-left, top-right,
    // bottom-right: segment i runs from corner i to corner (i + 1) mod 4.
    static std::array<Segment, 4> GetSegments(const engine::ui::Rect& rectTransform);
};

} // namespace Source::UI::EnemyPointersUI
