#pragma once
// Turns SDL's events into engine::Input's feed: the mouse's left button and motion, touches,
// keys by scancode, one game controller, and focus loss.
//
// Coordinates stay in window units, as SDL reports them; ScreenSync gives Input the window's size
// in the same units, so the flip to screen space matches. Touches arrive as 0..1 of the window and
// are scaled here. Synthetic mouse events for touches are switched off (SDL_HINT_TOUCH_MOUSE_EVENTS
// "0") before the window opens, and any that still come are dropped by their SDL_TOUCH_MOUSEID.
//
// While the developer panel (ImGui) has the pointer or the keyboard, presses and motion go to it
// alone; releases still reach the game, which would otherwise keep a button or key held forever.

#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class Input;
class Window;
} // namespace engine

namespace app {

class SdlInputBridge {
public:
    // Call before SDL's video starts (that is when SDL reads the hint).
    static void PrepareHints();

    // `input` may be swapped (a restarted game); the window must outlive the bridge.
    explicit SdlInputBridge(engine::Window& window) : _window(window) {}
    void SetInput(engine::Input* input);

    void Handle(const SDL_Event& e);

private:
    bool PanelHasPointer() const;
    bool PanelHasKeyboard() const;
    glm::vec2 TouchPosition(float x, float y) const;

    engine::Window& _window;
    engine::Input* _input = nullptr;
    std::vector<SDL_JoystickID> _pads; // controllers connected now
};

} // namespace app
