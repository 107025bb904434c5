/*
 * Collects raw device events as live state and pending edges, which BeginFrame turns into one
 * frame's snapshot. Mouse and touch feeds share PointerDown, PointerMove and PointerUp, where one
 * owner holds the pointer until its release or a loss of focus. Keys and pad buttons go through
 * Buttons, which keeps edges apart from levels. BeginFrame clears the pending edges and completes
 * the snapshot before it raises its events, so handlers read finished values.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/input/OnScreenJoystick.h"
#include "platform/world/World.h"

namespace engine {

// Edges stay pending until Commit. A key that goes down and up between two frames leaves live
// false but sets both pending bits, so that frame reads pressed and released, yet not held.
template <size_t N> void Input::Buttons<N>::Feed(int i, bool down) {
    if (i < 0 || i >= static_cast<int>(N)) return;
    if (live[i] == down) return; // key repeat, or a release we never saw the press of
    live[i] = down;
    (down ? pressedPending : releasedPending)[i] = true;
}

// Adds a release edge only for controls that are down. Their real up events, should they still
// come, find live already false and are dropped by Feed.
template <size_t N> void Input::Buttons<N>::ReleaseAll() {
    releasedPending |= live;
    live.reset();
}

template <size_t N> void Input::Buttons<N>::Commit() {
    held = live;
    pressed = pressedPending;
    released = releasedPending;
    pressedPending.reset();
    releasedPending.reset();
}

Input::Input() {
    if (!Current()) WorldContext::Current().Install(this);
}

Input::~Input() { WorldContext::Uninstall(this); }

Input& Input::Install(World& world) {
    // Makes Current() and the constructor below work on `world` instead of whichever world was
    // current before.
    WorldContext::Scope current(world.context());
    if (Input* installed = Current()) return *installed;
    return world.Own(std::make_unique<Input>());
}

// --- Pointer ---

bool Input::OwnsPointer(Owner owner, int64_t finger) const {
    return _owner == owner && (owner != Owner::Touch || _ownerFinger == finger);
}

void Input::PointerDown(Owner owner, int64_t finger, glm::vec2 windowPos) {
    if (_owner != Owner::None) return; // someone else has it until they let go
    _owner = owner;
    _ownerFinger = finger;
    _held = true;
    _position = ToScreen(windowPos);
    // A release still pending here came before this press, so BeginFrame raises it first: up then
    // down gives Released, Pressed. For down then up this stays false and the order is Pressed,
    // Released.
    _releaseBeforePress = _releasedPending;
    _pressedPending = true;
    _pressPositionPending = _position;
}

void Input::PointerMove(Owner owner, int64_t finger, glm::vec2 windowPos) {
    // A mouse moving with no button down still updates the position (hover), a finger cannot.
    if (OwnsPointer(owner, finger) || (owner == Owner::Mouse && _owner == Owner::None))
        _position = ToScreen(windowPos);
}

void Input::PointerUp(Owner owner, int64_t finger, glm::vec2 windowPos) {
    if (!OwnsPointer(owner, finger)) return;
    _position = ToScreen(windowPos);
    _held = false;
    _owner = Owner::None;
    _releasedPending = true;
    _releaseBeforePress = false;
    _releasePositionPending = _position;
}

void Input::FeedPointerDown(glm::vec2 windowPos) { PointerDown(Owner::Mouse, 0, windowPos); }
void Input::FeedPointerMove(glm::vec2 windowPos) { PointerMove(Owner::Mouse, 0, windowPos); }
void Input::FeedPointerUp(glm::vec2 windowPos) { PointerUp(Owner::Mouse, 0, windowPos); }

void Input::FeedWheel(float notches) {
    // A broken driver's NaN or infinity would scroll a view out of reach for good.
    if (std::isfinite(notches)) _wheelPending += notches;
}

int Input::FindFinger(int64_t finger) const {
    for (int i = 0; i < _fingerCount; ++i)
        if (_fingers[i] == finger) return i;
    return -1;
}

void Input::DropFinger(int64_t finger) {
    const int i = FindFinger(finger);
    if (i < 0) return;
    // Closes the gap and keeps arrival order, so slot 0 stays the oldest tracked finger.
    std::copy(_fingers + i + 1, _fingers + _fingerCount, _fingers + i);
    --_fingerCount;
}

void Input::FeedTouchDown(int64_t finger, glm::vec2 windowPos) {
    if (FindFinger(finger) >= 0) return;
    if (!_multiTouch && _fingerCount > 0) return;
    if (_fingerCount == kMaxFingers) return;
    _fingers[_fingerCount++] = finger;
    PointerDown(Owner::Touch, finger, windowPos);
}

void Input::FeedTouchMove(int64_t finger, glm::vec2 windowPos) { PointerMove(Owner::Touch, finger, windowPos); }

void Input::FeedTouchUp(int64_t finger, glm::vec2 windowPos) {
    DropFinger(finger);
    PointerUp(Owner::Touch, finger, windowPos);
}

void Input::SetMultiTouchEnabled(bool enabled) {
    _multiTouch = enabled;
    if (enabled || _fingerCount <= 1) return;
    // Keep only the finger that owns the pointer (or the first, if the mouse owns it).
    const int64_t keep = _owner == Owner::Touch ? _ownerFinger : _fingers[0];
    _fingers[0] = keep;
    _fingerCount = 1;
}

// --- Keys and gamepad ---

void Input::FeedKey(int scancode, bool down) { _keys.Feed(scancode, down); }

void Input::FeedGamepadConnected(bool connected) {
    _padConnected = connected;
    if (connected) return;
    std::fill(std::begin(_axes), std::end(_axes), 0.f);
    _pad.ReleaseAll();
}

void Input::FeedGamepadAxis(GamepadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    // std::clamp would let a NaN through, so it is turned away here and the axis keeps its last
    // value.
    if (i < 0 || i >= kGamepadAxisCount || !std::isfinite(value)) return;
    _axes[i] = std::clamp(value, -1.f, 1.f);
}

void Input::FeedGamepadButton(GamepadButton button, bool down) { _pad.Feed(static_cast<int>(button), down); }

// The upper limit keeps 1 - _deadZone, the divisor in DeadZoned, away from zero.
void Input::SetGamepadDeadZone(float fraction) { _deadZone = std::clamp(fraction, 0.f, 0.95f); }

void Input::FeedFocusLost() {
    _keys.ReleaseAll();
    _pad.ReleaseAll();
    if (_held) {
        _held = false;
        _releasedPending = true;
        _releaseBeforePress = false;
        _releasePositionPending = _position;
    }
    // With no owner left, a late up event for the old press no longer matches and cannot add a
    // second release.
    _owner = Owner::None;
    _fingerCount = 0;
}

glm::vec2 Input::DeadZoned(glm::vec2 raw) const {
    const float m = glm::length(raw);
    // Also catches a zero length, which the division by m below could not take. With a dead zone
    // of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5, and a diagonal of length 1.41 is cut to 1.
    if (m <= _deadZone) return glm::vec2(0.f);
    // Radial, so diagonals are not favoured; rescaled so the edge of the dead zone reads as 0.
    const float scaled = std::min(1.f, (m - _deadZone) / (1.f - _deadZone));
    return raw / m * scaled;
}

// --- The frame ---

void Input::BeginFrame() {
    // The interface casts for every move it hears, so a still pointer must stay silent.
    const bool moved = _position != _frame.pointerPosition;
    _frame.pointerPosition = _position;
    _frame.pointerHeld = _held;
    _frame.pointerPressed = _pressedPending;
    _frame.pointerReleased = _releasedPending;
    // Both press fields keep their values in frames without a press, so a drag can still ask where
    // it began. An unset isOverInterface counts as no element there.
    if (_pressedPending) {
        _frame.pressPosition = _pressPositionPending;
        _frame.pressOverInterface = isOverInterface && isOverInterface(_pressPositionPending);
    }
    // Copied and cleared before any handler runs, so a press or release fed from a handler waits
    // for the next frame instead of being wiped.
    const bool pressed = _pressedPending, released = _releasedPending;
    const bool releaseFirst = _releaseBeforePress;
    _pressedPending = false;
    _releasedPending = false;
    _releaseBeforePress = false;
    _frame.wheel = _wheelPending;
    _wheelPending = 0.f;
    _frame.touchCount = _fingerCount;

    _frame.padConnected = _padConnected;
    std::copy(std::begin(_axes), std::end(_axes), std::begin(_frame.axes));
    const glm::vec2 left(_axes[static_cast<int>(GamepadAxis::LeftX)], -_axes[static_cast<int>(GamepadAxis::LeftY)]);
    _frame.leftStick = _padConnected ? DeadZoned(left) : glm::vec2(0.f);

    _keys.Commit();
    _pad.Commit();

    OnScreenJoystick::UpdateAll(*this);

    if (moved) PointerMoved.Raise(_frame.pointerPosition);
    if (released && releaseFirst) PointerReleased.Raise(_releasePositionPending);
    if (pressed) PointerPressed.Raise(_frame.pressPosition);
    if (released && !releaseFirst) PointerReleased.Raise(_releasePositionPending);
    // Notches that cancel out, such as 1 and -1, raise nothing.
    if (_frame.wheel != 0.f) WheelTurned.Raise(_frame.pointerPosition, _frame.wheel);
}

} // namespace engine
