#pragma once
// While a menu is open the player stands still: the joystick input is off and its stick hidden.
// The shop presenters and the pause menu switch it the same way.

class JoystickInput;
namespace engine::ui {
class Canvas;
}

void SetMenuJoystick(JoystickInput* input, engine::ui::Canvas* canvas, bool on);
