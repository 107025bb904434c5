/*
 * Switches several parts of the player's input as a group: the joystick component, its canvas and
 * drawn stick, and the player's interaction. Each reference is checked on its own, so a missing
 * one does not keep the others from switching. Calls are not counted: one Enable undoes any number
 * of Disables.
 */
#include "player/InputSwither.h"

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"
#include "player/PlayerInteraction.h"

// The stick is drawn by the renderer from the OnScreenJoystick, not by the canvas, so hiding the
// canvas alone would leave a floating stick on screen: both go together.
void InputSwither::SetJoystickShown(bool shown) {
    if (_joystickCanvas) _joystickCanvas->SetEnabled(shown);
    // The stick is reached through the joystick input, so without that only the canvas changes.
    if (!_joystickInput) return;
    if (engine::OnScreenJoystick* stick = _joystickInput->Joystick()) shown ? stick->Show() : stick->Hide();
}

void InputSwither::Enable() {
    if (_joystickInput) _joystickInput->SetEnabled(true);
    SetJoystickShown(true);
    if (_playerInteraction) _playerInteraction->EnableInteraction();
}

void InputSwither::Disable() {
    // The joystick goes first, so the walk is stopped before DisableInteraction makes the body
    // kinematic.
    DisableOnlyJoystick();
    if (_playerInteraction) _playerInteraction->DisableInteraction();
}

void InputSwither::DisableOnlyJoystick() {
    if (_joystickInput) _joystickInput->SetEnabled(false);
    SetJoystickShown(false);
}

void InputSwither::OnTick(float) {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->KeyPressedThisFrame(engine::Key::G)) Disable();
    // Disable leaves this component itself ticking, so H still works after G. If both are pressed
    // in one frame, H comes second and input ends up on.
    if (input->KeyPressedThisFrame(engine::Key::H)) Enable();
}

void InputSwither::Configure(JoystickInput* joystickInput, engine::ui::Canvas* joystickCanvas,
                             PlayerInteraction* playerInteraction) {
    _joystickInput = joystickInput;
    _joystickCanvas = joystickCanvas;
    _playerInteraction = playerInteraction;
}

void InputSwither::Reflect(engine::Fields& f) {
    f("_joystickInput", _joystickInput);
    f("_joystickCanvas", _joystickCanvas);
    f("_playerInteraction", _playerInteraction);
}
