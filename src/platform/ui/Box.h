#pragma once
// An axis-aligned rectangle given by its corners, used for screen and layout rectangles.

#include <glm/glm.hpp>

namespace engine::ui {

struct Box {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so neighbouring elements leave no gap for the pointer to fall through.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace engine::ui
