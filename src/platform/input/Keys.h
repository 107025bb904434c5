#pragma once
// Names for the keys and gamepad controls the game and the developer tools use.
//
// The numbers are SDL's (SDL_Scancode, SDL_GameControllerButton, SDL_GameControllerAxis), so the
// window code passes SDL's values straight through a cast and the engine layer never includes SDL.
// Scancodes name a physical position, not a letter: W A S D stay under the same fingers on an
// AZERTY keyboard, which is what a movement cluster wants.

#include <cstdint>

namespace engine {

enum class Key : uint16_t {
    A = 4,
    D = 7,
    G = 10,
    H = 11,
    S = 22,
    W = 26,
    Enter = 40,
    Escape = 41,
    Space = 44,
    F1 = 58,
    F3 = 60,
    F11 = 68,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
};

// Scancodes at or beyond this are ignored (SDL_NUM_SCANCODES).
inline constexpr int kKeyCount = 512;

enum class GamepadButton : uint8_t {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

// Room for every button SDL knows (paddles, touchpad...); higher numbers are ignored.
inline constexpr int kGamepadButtonCount = 32;

enum class GamepadAxis : uint8_t { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

inline constexpr int kGamepadAxisCount = 6;

} // namespace engine
