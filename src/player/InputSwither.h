#pragma once
// The one switch for the player's input: camera shows, the tutorial camera and digging turn it
// off and back on. Off means the player stands still (the joystick input stops it as it goes),
// the stick is neither drawn nor read, and the player neither triggers zones nor is pushed.
//
// G and H switch it off and on from a keyboard, for testing a level by hand.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;
class PlayerInteraction;

namespace engine {
class Fields;
namespace ui {
class Canvas;
}
} // namespace engine

class InputSwither : public engine::Component {
public:
    void Enable();
    void Disable();
    // Stops and hides the stick but leaves the player in the world (zones still see it).
    void DisableOnlyJoystick();

    void OnTick(float dt) override;

    // Set-up from code (level data sets the same fields). The canvas may be none.
    void Configure(JoystickInput* joystickInput, engine::ui::Canvas* joystickCanvas,
                   PlayerInteraction* playerInteraction);

    void Reflect(engine::Fields& f);

private:
    void SetJoystickShown(bool shown);

    engine::Ref<JoystickInput> _joystickInput;
    engine::Ref<engine::ui::Canvas> _joystickCanvas;
    engine::Ref<PlayerInteraction> _playerInteraction;
};
