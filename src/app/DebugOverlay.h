#pragma once
// The F3 developer overlay: every collider and trigger, body velocities, the navigation mesh and
// the agents' paths as lines over the scene, plus a few numbers about the frame.
//
// Physics and navigation describe themselves through their own sink interfaces; the adapters here
// turn that into the renderer's DebugLines, so neither library knows the renderer.

#include <glm/glm.hpp>

namespace engine {
class DebugLines;
class NavigationWorld;
class PhysicsWorld;
class UiPainter;
struct RenderStats;
} // namespace engine

namespace app {

struct FrameNumbers {
    double frameMs = 0;    // whole frame, wall time
    double simulateMs = 0; // world.Step
    double drawMs = 0;     // render + interface + present
};

class DebugOverlay {
public:
    bool visible() const { return _visible; }
    void Toggle() { _visible = !_visible; }
    void SetVisible(bool visible) { _visible = visible; }

    // Queues this frame's lines; call before the renderer draws.
    void QueueLines(const engine::PhysicsWorld& physics, const engine::NavigationWorld& navigation,
                    engine::DebugLines& lines) const;
    // The numbers, top-left; between BeginUi and EndUi.
    void DrawText(engine::UiPainter& painter, const FrameNumbers& frame, const engine::RenderStats& render,
                  const engine::PhysicsWorld& physics, const engine::NavigationWorld& navigation) const;

private:
    bool _visible = false;
};

} // namespace app
