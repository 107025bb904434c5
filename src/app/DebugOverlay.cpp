/*
 * Draws the developer overlay in two passes: lines in the scene and a block of text on the
 * interface. For the lines, short-lived adapters receive the shapes that physics and navigation
 * describe and queue them in DebugLines. The text is put together from the caller's frame and
 * render numbers and from the last step's statistics of both worlds. Both passes do nothing while
 * the overlay is hidden.
 */
#include "app/DebugOverlay.h"

#include <cmath>
#include <cstdio>

#include "platform/navigation/NavDebugSink.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsDebugSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rendermodel/DebugLines.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiDraw.h"

namespace app {
namespace {

// Passes the physics world's shapes on to DebugLines. It holds only a reference, so it must not
// outlive the lines it was made with; QueueLines keeps it on the stack for one call.
class PhysicsLines final : public engine::PhysicsDebugSink {
public:
    explicit PhysicsLines(engine::DebugLines& lines) : _lines(lines) {}

    void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) override {
        _lines.DrawLine(from, to, colour);
    }
    void DrawBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                 const glm::vec4& colour) override {
        _lines.DrawWireBox(center, halfExtents, rotation, colour);
    }
    void DrawSphere(const glm::vec3& center, float radius, const glm::vec4& colour) override {
        _lines.DrawWireSphere(center, radius, colour);
    }
    void DrawCapsule(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec4& colour) override {
        // Here a and b are the centres of the end spheres, not the tips, so the full height is
        // their distance plus two radii: 1 m apart with radius 0.5 makes a capsule 2 m high.
        const glm::vec3 axis = b - a;
        const float length = glm::length(axis);
        // DebugLines draws upright capsules, which is what characters are; a tilted one is shown as
        // its two end spheres and the segment between them.
        if (length < 1e-4f || std::abs(axis.y) > 0.999f * length) {
            // Taken when the centres nearly coincide, where the axis has no useful direction, or
            // when the axis is within about 2.5 degrees of vertical. The absolute value lets a and
            // b come in either order.
            _lines.DrawWireCapsule((a + b) * 0.5f, radius, length + 2.f * radius, colour);
            return;
        }
        _lines.DrawWireSphere(a, radius, colour);
        _lines.DrawWireSphere(b, radius, colour);
        _lines.DrawLine(a, b, colour);
    }

private:
    engine::DebugLines& _lines;
};

// Does the same for the navigation world, with polygons reduced to their edges.
class NavigationLines final : public engine::NavDebugSink {
public:
    explicit NavigationLines(engine::DebugLines& lines) : _lines(lines) {}

    void DrawPolygon(const glm::vec3* vertices, int count, const glm::vec4& colour) override {
        // Outlines only: lifted a little so the floor does not swallow them.
        const glm::vec3 lift(0.f, 0.03f, 0.f);
        // The remainder closes the outline: with 4 vertices the last edge runs from 3 back to 0.
        // With a count of 0 the loop never starts, so there is no division by zero.
        for (int i = 0; i < count; ++i)
            _lines.DrawLine(vertices[i] + lift, vertices[(i + 1) % count] + lift, colour);
    }
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) override {
        _lines.DrawLine(from, to, colour);
    }

private:
    engine::DebugLines& _lines;
};

} // namespace

void DebugOverlay::QueueLines(const engine::PhysicsWorld& physics, const engine::NavigationWorld& navigation,
                              engine::DebugLines& lines) const {
    if (!_visible) return;
    PhysicsLines physicsLines(lines);
    physics.DebugDraw(physicsLines);
    // Physics is drawn either way; navigation is asked for its lines only once it has a mesh.
    if (navigation.built()) {
        NavigationLines navigationLines(lines);
        navigation.DebugDraw(navigationLines);
    }
}

void DebugOverlay::DrawText(engine::UiPainter& painter, const FrameNumbers& frame, const engine::RenderStats& render,
                            const engine::PhysicsWorld& physics, const engine::NavigationWorld& navigation) const {
    if (!_visible) return;
    // Both sets of numbers describe the last completed step, so they stay the same on a frame that
    // does not step the worlds.
    const engine::PhysicsStepStats& p = physics.lastStep();
    const engine::NavStepStats& n = navigation.lastStep();
    char text[512];
    // The arguments must keep the order and types of the format. Physics time is the sum of five
    // phases in seconds, times 1000 for milliseconds: 0.0012 s shows as 1.200. Text too long for
    // the buffer is cut off, not written past its end.
    std::snprintf(text, sizeof text,
                  "frame %.2f ms (simulate %.2f, draw %.2f)\n"
                  "meshes %u  casters %u  culled %u  draw calls %u  particles %u  lines %u\n"
                  "physics: %d colliders, %d bodies, %d overlaps, step %.3f ms\n"
                  "navigation: %s, %d agents, crowd %.3f ms",
                  frame.frameMs, frame.simulateMs, frame.drawMs, render.meshes, render.shadowCasters, render.culled,
                  render.drawCalls, render.particles, render.lines, p.colliders, p.bodies, p.overlaps,
                  (p.syncSeconds + p.simulateSeconds + p.writeBackSeconds + p.overlapSeconds + p.dispatchSeconds) *
                      1000.0,
                  navigation.built() ? "mesh built" : "no mesh", n.agents, n.crowdSeconds * 1000.0);
    engine::TextStyle style;
    style.size = 15.f;
    style.color = {1.f, 1.f, 0.75f, 1.f};
    // The dark shadow keeps the pale text readable over a bright scene.
    style.shadowColor = {0.f, 0.f, 0.f, 0.85f};
    painter.Text({10.f, 10.f}, text, style);
}

} // namespace app
