/*
 * Breaks each shape down into straight segments and appends them, two vertices at a time, to one
 * buffer. The centre-and-extents box is turned into a matrix and handed to the other overload,
 * while spheres and capsule rings go through Circle. Shapes pile up in call order until Clear is
 * called.
 */
#include "platform/rendermodel/DebugLines.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kCircleSegments = 24;
}

void DebugLines::DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color) {
    _vertices.push_back({a, color});
    _vertices.push_back({b, color});
}

void DebugLines::DrawWireBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                             const glm::vec4& color) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    glm::mat4 m(1.f);
    // Doubled because the matrix acts on a cube reaching only 0.5 from its centre: a half extent
    // of 3 gives a column of length 6, which puts the faces 3 away.
    m[0] = glm::vec4(r[0] * halfExtents.x * 2.f, 0.f);
    m[1] = glm::vec4(r[1] * halfExtents.y * 2.f, 0.f);
    m[2] = glm::vec4(r[2] * halfExtents.z * 2.f, 0.f);
    m[3] = glm::vec4(center, 1.f);
    DrawWireBox(m, color);
}

// Each edge is drawn only from the corner whose bit is clear, so the twelve edges are queued once
// each, as 24 vertices.
void DebugLines::DrawWireBox(const glm::mat4& transform, const glm::vec4& color) {
    glm::vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is (0.5, -0.5,
        // 0.5).
        const glm::vec4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.f);
        c[i] = glm::vec3(transform * local);
    }
    // Corners differing in exactly one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) DrawLine(c[i], c[i | bit], color);
}

// u and v must be perpendicular unit vectors; otherwise the outline is not a circle of the given
// radius.
void DebugLines::Circle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius,
                        const glm::vec4& color) {
    glm::vec3 prev = center + u * radius;
    // The last step is included because it is the full turn that closes the loop.
    for (int i = 1; i <= kCircleSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCircleSegments;
        const glm::vec3 p = center + (u * std::cos(a) + v * std::sin(a)) * radius;
        DrawLine(prev, p, color);
        prev = p;
    }
}

void DebugLines::DrawWireSphere(const glm::vec3& center, float radius, const glm::vec4& color) {
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    Circle(center, x, y, radius, color);
    Circle(center, y, z, radius, color);
    Circle(center, z, x, radius, color);
}

void DebugLines::DrawWireCapsule(const glm::vec3& center, float radius, float height, const glm::vec4& color) {
    // Each round end takes one radius off the total height: height 2 with radius 0.5 leaves 0.5
    // either side of the centre. When the height is under two radii this stops at 0, and the
    // outline becomes a sphere's.
    const float half = std::max(height * 0.5f - radius, 0.f);
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const glm::vec3 top = center + y * half, bottom = center - y * half;
    Circle(top, z, x, radius, color);
    Circle(bottom, z, x, radius, color);
    for (const glm::vec3& side : {x, -x, z, -z}) DrawLine(top + side * radius, bottom + side * radius, color);
    // Half circles over the ends, in two planes, so the round caps still read as a capsule.
    for (const glm::vec3& across : {x, z}) {
        for (int end = 0; end < 2; ++end) {
            const glm::vec3 c = end ? top : bottom;
            const glm::vec3 up = end ? y : -y;
            glm::vec3 prev = c + across * radius;
            for (int i = 1; i <= kCircleSegments / 2; ++i) {
                // Twelve steps of 15 degrees run from one side over the pole to the other.
                const float a = 3.14159265f * static_cast<float>(i) / (kCircleSegments / 2);
                const glm::vec3 p = c + (across * std::cos(a) + up * std::sin(a)) * radius;
                DrawLine(prev, p, color);
                prev = p;
            }
        }
    }
}

} // namespace engine
