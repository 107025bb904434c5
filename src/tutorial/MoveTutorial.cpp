/*
 * Shows the hint by activating its own object and hides it on the joystick's Moved, listening only
 * while enabled.
 */
#include "tutorial/MoveTutorial.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "player/JoystickInput.h"

void MoveTutorial::Reflect(engine::Fields& f) { f("_input", _input); }

void MoveTutorial::Enable() { object().SetActive(true); }

void MoveTutorial::OnEnable() {
    if (JoystickInput* input = _input.Get()) {
        input->Moved.Subscribe(this, &MoveTutorial::OnMoved);
        // Remembered so that OnDisable unsubscribes from this same input even if _input has
        // changed since.
        _listening = input;
    }
}

void MoveTutorial::OnDisable() {
    if (JoystickInput* input = _listening.Get()) input->Moved.Unsubscribe(this, &MoveTutorial::OnMoved);
    _listening.Reset();
}

void MoveTutorial::OnMoved() { object().SetActive(false); }
