/*
 * Opens an SDL window with an OpenGL 3.3 core context, runs ImGui on top of it, and turns SDL's
 * event queue into window state, open controllers and calls to a handler. A frame's interface goes
 * between BeginUi and EndUi, and Present then swaps the buffers. The fullscreen flag ties the rest
 * together: while it is set, the remembered windowed position and size are left alone, so that
 * placement can still report them. Construction and destruction share Teardown, which releases
 * whatever has been created so far.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/render/RenderError.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// For failed SDL calls, since it appends SDL's error text; failures SDL knows nothing of throw
// RenderError directly.
[[noreturn]] void Fail(const std::string& what) { throw RenderError(what + ": " + SDL_GetError()); }

// ImGui asserts on a missing font file; a missing font should cost looks, not the game.
ImFont* LoadFont(const std::string& path, float size) {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code ec;
    // The error_code overload answers false for a path that cannot be examined, where the other
    // would throw.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        if (ImFont* font = io.Fonts->AddFontFromFileTTF(path.c_str(), size)) return font;
    }
    std::fprintf(stderr, "window: font '%s' not found, using ImGui's built-in font\n", path.c_str());
    ImFontConfig config;
    // Without a size, ImGui would pick its own 13 pixels and the large font would be no larger
    // than the body font.
    config.SizePixels = size;
    return io.Fonts->AddFontDefault(&config);
}

} // namespace

// A constructor that throws never gets its destructor run, so each failure after the video start
// calls Teardown itself before throwing.
Window::Window(const WindowSettings& settings) {
    if (SDL_InitSubSystem(kSubsystems) != 0) Fail("cannot start SDL's video (is there a display? under CI use xvfb-run)");
    // Controllers are a nicety: a machine without joystick support still plays with keys and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "window: no game controller support: %s\n", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _fullscreen = settings.fullscreen;
    _window = SDL_CreateWindow(settings.title.c_str(), settings.x, settings.y, std::max(settings.width, 64),
                               std::max(settings.height, 64), flags);
    if (!_window) {
        Teardown();
        Fail("cannot open the window");
    }
    // A window opened fullscreen would report the fullscreen geometry, so the requested values
    // stand in as the windowed ones.
    if (_fullscreen) {
        _windowedPosition = {settings.x, settings.y};
        _windowedSize = {settings.width, settings.height};
    } else {
        RememberWindowed();
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Teardown();
        Fail("cannot create an OpenGL 3.3 core context (install libgl1-mesa-dri for software rendering)");
    }
    SDL_GL_MakeCurrent(_window, _context);
    // epoxy reports ten times the major version plus the minor, so 3.3 gives 33 and 3.2 gives 32,
    // which is refused. It asks the current context, hence the MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        Teardown();
        throw RenderError("the OpenGL context is older than 3.3");
    }
    SetVsync(settings.vsync);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    _imguiContext = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // panel layout is not worth a file in the working directory
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    ImGui::StyleColorsDark();
    _fonts.body = LoadFont(settings.fontPath, settings.fontSize);
    _fonts.bold = LoadFont(settings.boldFontPath, settings.fontSize);
    _fonts.large = LoadFont(settings.boldFontPath, settings.fontSize * 2.f);
    io.FontDefault = _fonts.body;
    if (!ImGui_ImplSDL2_InitForOpenGL(_window, _context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Teardown();
        throw RenderError("cannot start ImGui's SDL2/OpenGL3 back ends");
    }
    _imguiReady = true;
}

Window::~Window() { Teardown(); }

// Releases in reverse order of creation: ImGui's OpenGL back end deletes its objects while the
// context still exists, and controllers close before their subsystem stops. The flags and null
// checks let it run on a half-built window.
void Window::Teardown() {
    if (_imguiReady) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        _imguiReady = false;
    }
    if (_imguiContext) ImGui::DestroyContext();
    _imguiContext = false;
    for (SDL_GameController* c : _controllers) SDL_GameControllerClose(c);
    _controllers.clear();
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(kSubsystems)) SDL_QuitSubSystem(kSubsystems);
}

// Drains the whole queue. ImGui sees each event first, then the window updates its own state, and
// the handler comes last, so it already finds the new state.
void Window::PumpEvents() {
    SDL_Event e;
    const Uint32 id = SDL_GetWindowID(_window);
    while (SDL_PollEvent(&e)) {
        if (_imguiReady) ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_WINDOWEVENT:
            // This leaves only the switch: another window's event changes nothing here but still
            // reaches the handler.
            if (e.window.windowID != id) break;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) _minimised = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                _minimised = false;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) _quit = true;
            if ((e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                !_fullscreen && !_minimised)
                RememberWindowed();
            break;
        case SDL_KEYDOWN:
            // Key repeat is ignored, or holding F11 would flip the mode over and over.
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!_fullscreen);
            break;
        // SDL puts a device index in `which` when a controller is added, but an instance id when
        // it is removed.
        case SDL_CONTROLLERDEVICEADDED: OnControllerAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: OnControllerRemoved(e.cdevice.which); break;
        default: break;
        }
        if (_handler) _handler(e);
    }
}

void Window::RememberWindowed() {
    SDL_GetWindowPosition(_window, &_windowedPosition.x, &_windowedPosition.y);
    SDL_GetWindowSize(_window, &_windowedSize.x, &_windowedSize.y);
}

Window::Placement Window::placement() const {
    Placement p{_windowedPosition, _windowedSize, _fullscreen};
    if (!_fullscreen || p.size.x <= 0) {
        SDL_GetWindowPosition(_window, &p.position.x, &p.position.y);
        if (!_fullscreen) SDL_GetWindowSize(_window, &p.size.x, &p.size.y);
    }
    return p;
}

void Window::SetFullscreen(bool fullscreen) {
    // The geometry must be read before the switch, while the window still has its windowed size.
    if (fullscreen && !_fullscreen) RememberWindowed();
    // The flag changes only when SDL succeeds, so it keeps matching the real mode.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) _fullscreen = fullscreen;
    else std::fprintf(stderr, "window: cannot change fullscreen: %s\n", SDL_GetError());
}

void Window::SetVsync(bool vsync) {
    // Adaptive vsync tears instead of halving the frame rate on a late frame; not every driver has it.
    if (vsync && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with vsync wanted only if the driver refused the adaptive mode; plain vsync is the
    // fallback.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

// Pixels, as OpenGL counts them, whereas size() gives window units; on a display scaled by two,
// 1280x720 units can be 2560x1440 pixels.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void Window::BeginUi() {
    // The back ends go first because they supply the display size, timing and input that
    // ImGui::NewFrame reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _uiFrameOpen = true;
}

void Window::EndUi() {
    // Does nothing without an open frame, so a second call is harmless.
    if (!_uiFrameOpen) return;
    _uiFrameOpen = false;
    ImGui::Render();
    const glm::ivec2 px = drawableSize();
    glViewport(0, 0, px.x, px.y);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() {
    // A frame whose interface was begun but not ended (an early return in the app) still closes
    // ImGui's frame, or the next NewFrame would assert.
    if (_uiFrameOpen) EndUi();
    SDL_GL_SwapWindow(_window);
}

bool Window::uiWantsPointer() const { return _imguiReady && ImGui::GetIO().WantCaptureMouse; }
bool Window::uiWantsKeyboard() const { return _imguiReady && ImGui::GetIO().WantCaptureKeyboard; }

void Window::Rumble(float lowFrequency, float highFrequency, uint32_t milliseconds) {
    // Clamped first, since converting an out-of-range float to Uint16 is undefined: 1.5 becomes
    // 65535, and 0.5 becomes 32767 after truncation.
    const auto strength = [](float s) { return static_cast<Uint16>(std::clamp(s, 0.f, 1.f) * 65535.f); };
    for (SDL_GameController* c : _controllers)
        SDL_GameControllerRumble(c, strength(lowFrequency), strength(highFrequency), milliseconds);
}

void Window::OnControllerAdded(int deviceIndex) {
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
        // Device indices shift as controllers come and go; the instance id stays with the device
        // while it is connected, so duplicates are found by it.
        const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        for (SDL_GameController* open : _controllers)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == instance) {
                SDL_GameControllerClose(c); // already open: a device can be announced more than once
                return;
            }
        _controllers.push_back(c);
    }
}

void Window::OnControllerRemoved(SDL_JoystickID instance) {
    for (auto it = _controllers.begin(); it != _controllers.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
            SDL_GameControllerClose(*it);
            _controllers.erase(it);
            // erase invalidates the iterator, so the loop must end here; an id that was never
            // opened falls through without effect.
            return;
        }
}

} // namespace engine
