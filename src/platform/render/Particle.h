#pragma once
// One billboarded particle for this frame: a soft round sprite facing the camera. Particle
// effects hand the renderer a flat list of these each frame; it keeps no particle state itself.

#include <glm/glm.hpp>

namespace engine {

struct Particle {
    glm::vec3 position{0.f}; // world
    float size = 0.1f;       // diameter, world units
    glm::vec4 color{1.f};    // RGBA; alpha fades it
};

} // namespace engine
