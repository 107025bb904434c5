/*
 * Switches the input and canvas together; the stick is reached through the input, so a null input
 * leaves only the canvas.
 */
#include "shop/MenuJoystick.h"

#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"

void SetMenuJoystick(JoystickInput* input, engine::ui::Canvas* canvas, bool on) {
    if (input) {
        input->SetEnabled(on);
        if (engine::OnScreenJoystick* stick = input->Joystick()) on ? stick->Show() : stick->Hide();
    }
    if (canvas) canvas->SetEnabled(on);
}
