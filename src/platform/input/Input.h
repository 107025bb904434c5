#pragma once
// The player's devices as the game sees them during one frame: the pointer (mouse or one touch),
// the keyboard and one gamepad.
//
// Headless by design. The window code (or a test) feeds raw events whenever it has them; they
// collect until the next BeginFrame, which turns them into this frame's snapshot. Every reader in
// one frame therefore sees the same answer, whichever order the components tick in, and a press
// and release that both land between two frames still count as one press and one release (a quick
// tap on a touch screen is often that short).
//
// Coordinates: Feed* take window pixels, rows counted from the top, as SDL reports them (touch
// positions already scaled from SDL's 0..1 to pixels). Readers get screen space - pixels from the
// bottom-left, y up - the space the interface and Camera work in; the flip happens here, once.
//
// Pointer: the left mouse button and touches drive one primary pointer. Whichever goes down first
// owns it until it goes up; the other is ignored meanwhile. With multi-touch off (the game's
// setting) only the first finger is tracked at all; with it on, further fingers are counted but
// never move the primary pointer, so a second thumb cannot yank the joystick.
//
// Performance: feeding and BeginFrame allocate nothing.

#include <bitset>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/base/WorldContext.h"
#include "platform/events/Event.h"
#include "platform/input/Keys.h"
#include "platform/time/FrameSystem.h"

namespace engine {

class World;

class Input : public FrameSystem {
public:
    // Becomes the current world's Current() unless another input already is.
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current() { return WorldContext::Current().Installed<Input>(); }
    // `world`'s input, or a new one owned by it (app start-up, tests).
    static Input& Install(World& world);

    // --- Feeding: the window code and tests. Takes effect at the next BeginFrame. ---

    // Window size in pixels, for the flip to screen space (default 1280 x 720).
    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
    glm::vec2 screenSize() const { return _screenSize; }

    // The mouse's left button and motion.
    void FeedPointerDown(glm::vec2 windowPos);
    void FeedPointerMove(glm::vec2 windowPos);
    void FeedPointerUp(glm::vec2 windowPos);
    // Mouse wheel notches, positive away from the user; the notches fed between two frames add up.
    void FeedWheel(float notches);
    // Touches, by SDL's finger id.
    void FeedTouchDown(int64_t finger, glm::vec2 windowPos);
    void FeedTouchMove(int64_t finger, glm::vec2 windowPos);
    void FeedTouchUp(int64_t finger, glm::vec2 windowPos);

    // Auto-repeat downs of a held key are not new presses.
    void FeedKey(Key key, bool down) { FeedKey(static_cast<int>(key), down); }
    void FeedKey(int scancode, bool down);

    // A disconnect releases the pad's buttons and centres its axes.
    void FeedGamepadConnected(bool connected);
    // As the controller reports it, scaled to [-1, 1]: x right, y DOWN (SDL's convention).
    void FeedGamepadAxis(GamepadAxis axis, float value);
    void FeedGamepadButton(GamepadButton button, bool down);

    // The window lost focus: whatever was held will never report its release, so release it all.
    void FeedFocusLost();

    // --- This frame. ---

    glm::vec2 PointerPosition() const { return _frame.pointerPosition; }
    bool PointerHeld() const { return _frame.pointerHeld; }
    bool PointerPressedThisFrame() const { return _frame.pointerPressed; }
    bool PointerReleasedThisFrame() const { return _frame.pointerReleased; }
    // Wheel notches fed since the last frame (0 when the wheel did not turn).
    float WheelThisFrame() const { return _frame.wheel; }
    // Where the most recent press began (the last one, when several came between two frames).
    glm::vec2 PointerPressPosition() const { return _frame.pressPosition; }
    // Whether that press began over an interface element (see isOverInterface).
    bool PointerPressOverInterface() const { return _frame.pressOverInterface; }

    // Fingers down now (at most 1 with multi-touch off).
    int TouchCount() const { return _frame.touchCount; }
    bool multiTouchEnabled() const { return _multiTouch; }
    // Turning it off forgets the extra fingers but keeps the primary one.
    void SetMultiTouchEnabled(bool enabled);

    bool KeyHeld(Key key) const { return _keys.Held(static_cast<int>(key)); }
    bool KeyPressedThisFrame(Key key) const { return _keys.Pressed(static_cast<int>(key)); }
    bool KeyReleasedThisFrame(Key key) const { return _keys.Released(static_cast<int>(key)); }

    bool GamepadConnected() const { return _frame.padConnected; }
    // Left stick, x right and y UP (forward), with the radial dead zone applied and the rest
    // rescaled to 0..1, so a stick resting slightly off centre reads as exactly zero.
    glm::vec2 GamepadLeftStick() const { return _frame.leftStick; }
    // This frame's value of one axis as fed, without dead zone.
    float GamepadAxisValue(GamepadAxis axis) const { return _frame.axes[static_cast<int>(axis)]; }
    bool GamepadButtonHeld(GamepadButton b) const { return _pad.Held(static_cast<int>(b)); }
    bool GamepadButtonPressedThisFrame(GamepadButton b) const { return _pad.Pressed(static_cast<int>(b)); }
    bool GamepadButtonReleasedThisFrame(GamepadButton b) const { return _pad.Released(static_cast<int>(b)); }
    // Fraction of full deflection, in [0, 1).
    float gamepadDeadZone() const { return _deadZone; }
    void SetGamepadDeadZone(float fraction);

    // Set by the interface layer: is there an interface element under this screen point? Asked
    // once per press, so that a drag begun on a button does not also steer the player.
    std::function<bool(glm::vec2)> isOverInterface;

    // The frame's pointer story, raised from BeginFrame for the interface layer (screen pixels):
    // Moved with the latest position - only in frames where it differs from the last frame's, so
    // a resting pointer costs the interface nothing - then Pressed at the press position and
    // Released at the release position, in the order they happened, then WheelTurned. Input does
    // not know the interface; whoever wires the two subscribes here.
    Event<glm::vec2> PointerMoved;
    Event<glm::vec2> PointerPressed;
    Event<glm::vec2> PointerReleased;
    // After those, when the wheel turned: the pointer's position and the frame's notches.
    Event<glm::vec2, float> WheelTurned;

    // Turns the events fed since the last frame into this frame's snapshot, then updates the
    // on-screen joysticks from it (so they are current before any component ticks).
    void BeginFrame() override;

private:
    // Digital controls: live state changes as events arrive; the frame copy changes at BeginFrame.
    template <size_t N> struct Buttons {
        std::bitset<N> live, pressedPending, releasedPending;
        std::bitset<N> held, pressed, released;
        void Feed(int i, bool down);
        void ReleaseAll();
        void Commit();
        bool Held(int i) const { return i >= 0 && i < static_cast<int>(N) && held[i]; }
        bool Pressed(int i) const { return i >= 0 && i < static_cast<int>(N) && pressed[i]; }
        bool Released(int i) const { return i >= 0 && i < static_cast<int>(N) && released[i]; }
    };

    enum class Owner : uint8_t { None, Mouse, Touch };
    static constexpr int kMaxFingers = 10;

    glm::vec2 ToScreen(glm::vec2 windowPos) const { return {windowPos.x, _screenSize.y - windowPos.y}; }
    void PointerDown(Owner owner, int64_t finger, glm::vec2 windowPos);
    void PointerMove(Owner owner, int64_t finger, glm::vec2 windowPos);
    void PointerUp(Owner owner, int64_t finger, glm::vec2 windowPos);
    bool OwnsPointer(Owner owner, int64_t finger) const;
    int FindFinger(int64_t finger) const;
    void DropFinger(int64_t finger);
    glm::vec2 DeadZoned(glm::vec2 raw) const;

    glm::vec2 _screenSize{1280.f, 720.f};
    bool _multiTouch = true;
    float _deadZone = 0.2f;

    // Live pointer, updated by feeding.
    Owner _owner = Owner::None;
    int64_t _ownerFinger = 0;
    bool _held = false;
    glm::vec2 _position{0.f};
    bool _pressedPending = false;
    bool _releasedPending = false;
    glm::vec2 _pressPositionPending{0.f};
    // Both edges pending and the press came after the release (release, then a new press).
    bool _releaseBeforePress = false;
    glm::vec2 _releasePositionPending{0.f};
    float _wheelPending = 0.f;
    int64_t _fingers[kMaxFingers] = {};
    int _fingerCount = 0;

    // Live gamepad.
    bool _padConnected = false;
    float _axes[kGamepadAxisCount] = {};

    struct Frame {
        glm::vec2 pointerPosition{0.f};
        bool pointerHeld = false;
        bool pointerPressed = false;
        bool pointerReleased = false;
        glm::vec2 pressPosition{0.f};
        bool pressOverInterface = false;
        int touchCount = 0;
        bool padConnected = false;
        float axes[kGamepadAxisCount] = {};
        glm::vec2 leftStick{0.f};
        float wheel = 0.f;
    } _frame;

    Buttons<kKeyCount> _keys;
    Buttons<kGamepadButtonCount> _pad;
};

} // namespace engine
