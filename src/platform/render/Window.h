#pragma once
// The game's one window: SDL2, an OpenGL 3.3 core context (functions through libepoxy) and Dear
// ImGui's SDL2 + OpenGL3 back ends with the DejaVu Sans font.
//
// Each frame the app calls, in this order:
//   PumpEvents()    every pending SDL event goes to ImGui, then to the app's handler
//   ... game frame, Renderer::Draw ...
//   BeginUi()       ImGui frame starts; developer panel and UiDraw calls go between the two
//   EndUi()         ImGui draws on top of the scene
//   Present()       swap (waits for the display when vsync is on)
//
// The window handles F11 (fullscreen on the desktop's resolution, and back) itself; the key still
// reaches the handler. Game controllers are opened as they are plugged in so that their events
// flow. While minimised() is true the app should pause and skip drawing.
//
// Without a display SDL falls back to its "offscreen" video driver (EGL on Mesa's llvmpipe), so a
// screenshot run works on a bare CI machine too; the render test still uses Xvfb, the setup the
// game is played with.
//
// Destroy the Renderer (and anything else holding GL objects) before the Window: the context goes
// with it.

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

struct ImFont;

namespace engine {

struct WindowSettings {
    std::string title = "Brindleyard";
    static constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
    int width = 1280; // window units (pixels on an unscaled display)
    int height = 720;
    // Top-left corner on the desktop, window units; centred unless given.
    int x = kCentred;
    int y = kCentred;
    bool fullscreen = false;
    bool vsync = true;
    // Pixel height of the interface's body text; 18 reads well at 720p.
    float fontSize = 18.f;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The fonts loaded into ImGui's atlas, from the body size: body (ImGui's default), bold, and a
// large bold one for headings and counters. A font file that is missing falls back to ImGui's own.
struct UiFonts {
    ImFont* body = nullptr;
    ImFont* bold = nullptr;
    ImFont* large = nullptr;
};

class Window {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    // Throws RenderError naming what failed (no display, no OpenGL 3.3) and SDL's reason.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetEventHandler(EventHandler handler) { _handler = std::move(handler); }
    void PumpEvents();

    // The user closed the window (or the app asked to quit).
    bool quitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }
    bool minimised() const { return _minimised; }
    bool fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);
    void SetVsync(bool vsync);

    // Where the window sits when not full screen, and whether it is: what the app keeps between runs.
    // While full screen, the position and size are those it goes back to.
    struct Placement {
        glm::ivec2 position{0};
        glm::ivec2 size{0};
        bool fullscreen = false;
    };
    Placement placement() const;

    // Size of the drawable area in pixels (what the renderer and screenshots cover).
    glm::ivec2 drawableSize() const;
    // Size in window units (what mouse events report); differs from pixels on scaled displays.
    glm::ivec2 size() const;

    void BeginUi();
    void EndUi();
    void Present();

    // ImGui wants the pointer or the keyboard (a developer panel under the cursor, a text field):
    // the app should then keep those events from the game.
    bool uiWantsPointer() const;
    bool uiWantsKeyboard() const;
    const UiFonts& fonts() const { return _fonts; }

    // Rumble on every connected controller; strengths in [0, 1].
    void Rumble(float lowFrequency, float highFrequency, uint32_t milliseconds);

    SDL_Window* handle() const { return _window; }

private:
    void OnControllerAdded(int deviceIndex);
    void OnControllerRemoved(SDL_JoystickID instance);
    void Teardown();
    void RememberWindowed();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    EventHandler _handler;
    UiFonts _fonts;
    std::vector<SDL_GameController*> _controllers;
    bool _imguiContext = false;
    bool _imguiReady = false;
    bool _uiFrameOpen = false;
    bool _quit = false;
    bool _minimised = false;
    bool _fullscreen = false;
    glm::ivec2 _windowedPosition{0}, _windowedSize{0}; // the last seen while not full screen
};

} // namespace engine
