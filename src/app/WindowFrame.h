#pragma once
// What a windowed frame draws once the world has stepped: the scene from Camera::Main() (or a
// default view of the origin while the level has no camera) with this frame's particles and, with
// F3, the physics and navigation lines; then the interface - retained canvases, the touch
// joysticks, the developer panel (F1) and the F3 numbers. The windowed loop and the windowed
// benchmark both draw through it, so the benchmark measures the game's own frame.
//
// Performance: a steady frame allocates nothing (no scene searches: effects and joysticks keep
// lists of their own).

#include <string>

#include "app/DebugOverlay.h"
#include "app/DevPanel.h"
#include "app/ParticleFeed.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/SpriteImages.h"

namespace engine {
class Renderer;
class Window;
} // namespace engine

namespace app {

class Game;

class WindowFrame {
public:
    // Interface pictures come from `spriteFolder` (data/sprites); needs the window's context.
    explicit WindowFrame(const std::string& spriteFolder);

    // Everything but the present; `numbers` are the previous frame's, for the F3 overlay.
    void Draw(Game& game, engine::Window& window, engine::Renderer& renderer, const FrameNumbers& numbers);

    DevPanel& panel() { return _panel; }
    DebugOverlay& overlay() { return _overlay; }
    const engine::InterfacePass& interface() const { return _interface; }

private:
    DevPanel _panel;
    DebugOverlay _overlay;
    engine::SpriteImages _sprites;
    engine::InterfacePass _interface;
    ParticleFeed _particles;
};

} // namespace app
