#pragma once
// Lines queued during a frame for the developer overlay (F3): collider outlines, navmesh edges,
// agent paths. Physics and navigation hand theirs over through their own sink interfaces; the app
// adapts those to this buffer. The renderer draws and clears it once per frame.
//
// Headless on purpose: it is plain vertices, so tests and headless runs can queue lines too.
// Clearing keeps the capacity, so a steady overlay allocates nothing after its first frames.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct DebugVertex {
    glm::vec3 position;
    glm::vec4 color;
};

class DebugLines {
public:
    void DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color);
    // An oriented box by centre, half extents and rotation (world).
    void DrawWireBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                     const glm::vec4& color);
    // A box given by a local-to-world matrix applied to the unit cube [-0.5, 0.5]^3.
    void DrawWireBox(const glm::mat4& transform, const glm::vec4& color);
    // Three great circles, one per axis.
    void DrawWireSphere(const glm::vec3& center, float radius, const glm::vec4& color);
    // Upright capsule (total height, ends included), as collider outlines show it.
    void DrawWireCapsule(const glm::vec3& center, float radius, float height, const glm::vec4& color);

    // Two vertices per line.
    const std::vector<DebugVertex>& vertices() const { return _vertices; }
    size_t lineCount() const { return _vertices.size() / 2; }
    bool empty() const { return _vertices.empty(); }
    void Clear() { _vertices.clear(); }

private:
    void Circle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius,
                const glm::vec4& color);

    std::vector<DebugVertex> _vertices;
};

} // namespace engine
