#pragma once
// Triangles the navigation mesh is built from: walkable surfaces (the floor) and obstacles, whose
// volume is cut out of the mesh (grown by the agent radius). NavigationWorld::Build gathers them
// from the scene's NavSurface and NavStatic colliders; a test or tool may also fill one by hand.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class NavInputGeometry {
public:
    enum class Area : uint8_t { Walkable, Obstacle };

    // An oriented box: its top is walkable (as far as its slope allows) for Walkable, and all of it
    // is cut out for Obstacle.
    void AddBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation, Area area);
    // One triangle, wound so that cross(b - a, c - a) points out of its walkable side.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Area area);

    bool HasWalkable() const { return _walkable > 0; }
    bool empty() const { return _areas.empty(); }
    glm::vec3 boundsMin() const { return _min; }
    glm::vec3 boundsMax() const { return _max; }

    // Recast's layout: x, y, z per vertex; three indices per triangle; one area per triangle.
    const std::vector<float>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    const std::vector<Area>& areas() const { return _areas; }

private:
    int AddVertex(const glm::vec3& v);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<Area> _areas;
    int _walkable = 0;
    glm::vec3 _min{0.f};
    glm::vec3 _max{0.f};
};

} // namespace engine
