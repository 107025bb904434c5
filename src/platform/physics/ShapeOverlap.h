#pragma once
// Private to the physics library: whether two collider shapes touch. Trigger pairs need nothing
// more than yes or no, and Bullet's general convex test (GJK, then EPA on every penetrating pair)
// costs several microseconds a pair on every step a crate rests in its zone; these tests are exact
// for every pair of boxes, spheres and capsules and cost a few dozen multiplications.
//
// A sphere is a capsule whose segment has no length, so there are three tests: box-box (separating
// axes), box-segment and segment-segment (closest distance against the radii). Touching counts as
// overlapping; results are exact up to float rounding (box-box adds 1e-6 to its projections so that
// parallel edges do not make up a separating axis out of rounding noise).

#include <glm/glm.hpp>

namespace engine {

struct WorldShape {
    enum class Kind { Box, Rounded };
    Kind kind = Kind::Box;
    glm::vec3 centre{0.f};
    glm::mat3 axes{1.f};         // box: its local x, y, z in world space (columns)
    glm::vec3 halfExtents{0.5f}; // box
    glm::vec3 halfSegment{0.f};  // rounded: from the centre to one end of the core segment
    float radius = 0.f;          // rounded

    static WorldShape Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& halfExtents);
    static WorldShape Sphere(const glm::vec3& centre, float radius);
    // `halfSegment`: centre to one cap's centre, in world space.
    static WorldShape Capsule(const glm::vec3& centre, const glm::vec3& halfSegment, float radius);
};

bool ShapesTouch(const WorldShape& a, const WorldShape& b);

} // namespace engine
