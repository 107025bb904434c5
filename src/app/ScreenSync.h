#pragma once
// Keeps every consumer of the screen's size in step with the window: the input layer's flip to
// screen space, every enabled camera's viewport, and every screen-space canvas. The engine leaves
// these to the app on purpose (level data has no say in them).
//
// As a frame system added before Input, it runs at the start of each frame, so the pointer events
// Input raises from its BeginFrame are cast against canvases of the right size. Apply() is there for
// the window loop to call again just before drawing, for canvases and cameras enabled during the
// frame.

#include <glm/glm.hpp>

#include "platform/time/FrameSystem.h"

namespace engine {
class Input;
}

namespace app {

class ScreenSync final : public engine::FrameSystem {
public:
    // Window units: what SDL's mouse events count and the interface is drawn in.
    void SetScreenSize(glm::vec2 size) { _size = glm::max(size, glm::vec2(1.f)); }
    glm::vec2 screenSize() const { return _size; }
    void SetInput(engine::Input* input) { _input = input; }

    void Apply() const;
    void BeginFrame() override { Apply(); }

private:
    glm::vec2 _size{1280.f, 720.f};
    engine::Input* _input = nullptr;
};

} // namespace app
