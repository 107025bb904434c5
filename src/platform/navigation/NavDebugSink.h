#pragma once
// Where NavigationWorld::DebugDraw describes navigation: the mesh's polygons, the obstacles'
// footprints, each agent's path and velocity. The renderer implements it; tests may record the calls.
// Colours are linear RGBA in [0, 1].

#include <glm/glm.hpp>

namespace engine {

class NavDebugSink {
public:
    virtual ~NavDebugSink() = default;
    // A convex polygon of the mesh, `count` (3 to 6) vertices in order.
    virtual void DrawPolygon(const glm::vec3* vertices, int count, const glm::vec4& colour) = 0;
    virtual void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) = 0;
};

namespace NavDebugColours {
inline constexpr glm::vec4 kMesh{0.f, 0.55f, 0.9f, 0.35f};
inline constexpr glm::vec4 kObstacle{0.9f, 0.2f, 0.2f, 1.f};
inline constexpr glm::vec4 kPath{1.f, 0.85f, 0.1f, 1.f};
inline constexpr glm::vec4 kVelocity{0.2f, 1.f, 0.4f, 1.f};
} // namespace NavDebugColours

} // namespace engine
