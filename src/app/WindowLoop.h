#pragma once
// Windowed play: one SDL window (1280x720, resizable) with the renderer and the interface.
//
// One frame:
//   1. pump SDL's events into engine::Input (SdlInputBridge); F1 and F3 are the app's own keys;
//   2. minimised: nothing runs, no game time passes (the frame timer restarts on return);
//   3. world.Step(real frame time, at most kMaxFrameSeconds) - or exactly --dt in --screenshot and
//      --bench runs, so that they show and measure the same game on any machine;
//   4. the scene from Camera::Main() (or a default view of the origin while the level has no
//      camera), with this frame's particles and, with F3, the physics and navigation lines;
//   5. the interface: retained canvases, the touch joystick, the developer panel, the F3 numbers;
//   6. --screenshot: the PNG is written from the back buffer here, before the swap;
//   7. present, then sleep out the rest of the frame for Clock::targetFrameRate (not in
//      --screenshot or --bench runs, which go as fast as they can with vsync off).
//
// Without a display the window cannot open and the run ends with exit status 3 (see main.cpp). SDL
// may instead fall back to its invisible "offscreen" driver; that is fine for --screenshot and
// --bench, but nobody could see the game, so plain play also stops with status 3.

#include "app/Game.h"

namespace engine {
class KeyValueStore;
}

namespace app {

struct Options;

inline constexpr float kMaxFrameSeconds = 0.25f;
inline constexpr int kNoDisplay = 3;

// Plays until the window is closed (or --frames / --seconds / Ctrl+C); returns the exit status.
int RunWindowed(const Options& options, const GameSettings& settings, engine::KeyValueStore& store);

} // namespace app
