/*
 * Collects triangles in the flat arrays Recast reads and keeps their bounds and walkable count up
 * to date as they arrive. Boxes are broken into triangles, and each triangle passes through
 * AddTriangle to AddVertex, so the bounds cover everything added. Vertices are not shared between
 * triangles.
 */
#include "platform/navigation/NavInputGeometry.h"

namespace engine {

int NavInputGeometry::AddVertex(const glm::vec3& v) {
    // The first vertex replaces the zero bounds; otherwise the origin would count as part of a
    // level far from it.
    if (_vertices.empty()) {
        _min = _max = v;
    } else {
        _min = glm::min(_min, v);
        _max = glm::max(_max, v);
    }
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(_vertices.size() / 3 - 1);
}

void NavInputGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Area area) {
    // Recast takes the walkable side to be the one cross(b - a, c - a) points to.
    _triangles.insert(_triangles.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
    _areas.push_back(area);
    if (area == Area::Walkable) ++_walkable;
}

void NavInputGeometry::AddBox(const glm::vec3& center, const glm::vec3& halfExtents,
                              const glm::quat& rotation, Area area) {
    glm::vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z: corner 5 is (+, -, +).
        const glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corner[i] = center + rotation * (sign * halfExtents);
    }
    // Each face as four corner indices; the winding is fixed below against the outward normal.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        const glm::vec3 faceCenter = (corner[f[0]] + corner[f[1]] + corner[f[2]] + corner[f[3]]) * 0.25f;
        const glm::vec3 outward = faceCenter - center;
        const glm::vec3 a = corner[f[0]], b = corner[f[1]], c = corner[f[2]], d = corner[f[3]];
        // A negative dot product means the listed order faces inwards, so both triangles swap
        // their last two corners.
        if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.f) {
            AddTriangle(a, b, c, area);
            AddTriangle(a, c, d, area);
        } else {
            AddTriangle(a, c, b, area);
            AddTriangle(a, d, c, area);
        }
    }
}

} // namespace engine
