/*
 * Polls the stick once per tick and either walks the player or stops it. The late tick then stores
 * whether the stick was moving, so during the next frame's ticks that value still tells of the
 * frame before.
 */
#include "player/JoystickInput.h"

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "player/PlayerMovement.h"

namespace {
// Compared with a squared length, which saves the square root; a direction of (0.001, 0) squares
// to 1e-6 and counts as moving.
constexpr float kZeroSquared = 9.9999994e-11f;
}

bool JoystickInput::Moving() const {
    if (!_joystick) return false;
    const glm::vec2 d = _joystick->Direction();
    return glm::dot(d, d) >= kZeroSquared;
}

bool JoystickInput::PointerReleasedThisFrame() const {
    const engine::Input* input = engine::Input::Current();
    return input && input->PointerReleasedThisFrame();
}

engine::OnScreenJoystick* JoystickInput::Joystick() const { return _joystick.Get(); }
PlayerMovement* JoystickInput::Movement() const { return _movement.Get(); }

void JoystickInput::OnWake() {
    if (engine::Input* input = engine::Input::Current()) input->SetMultiTouchEnabled(false);
}

void JoystickInput::OnTick(float) {
    if (!Moving()) {
        if (_movement) _movement->Stop();
        return;
    }
    // Moving() was true, so _joystick is set and needs no check of its own.
    const glm::vec2 d = _joystick->Direction();
    // The stick's y becomes world z: (0.6, 0.8) walks along (0.6, 0, 0.8).
    if (_movement) _movement->Move(glm::vec3(d.x, 0.f, d.y));
    Moved.Raise();
}

void JoystickInput::OnLateTick(float) { _lastFrameMoving = Moving(); }

void JoystickInput::OnDisable() {
    if (_movement) _movement->Stop();
}

void JoystickInput::Configure(PlayerMovement* movement, engine::OnScreenJoystick* joystick) {
    _movement = movement;
    _joystick = joystick;
}

void JoystickInput::Reflect(engine::Fields& f) {
    f("_movement", _movement);
    f("_joystick", _joystick);
}
