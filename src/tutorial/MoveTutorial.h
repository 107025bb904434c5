#pragma once
// The movement hint of the first game: shown by Enable(), gone at the player's first step.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;

namespace engine {
class Fields;
}

class MoveTutorial : public engine::Component {
public:
    // Shows the hint (activates its own object).
    void Enable();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnMoved();

    engine::Ref<JoystickInput> _input;
    engine::Ref<JoystickInput> _listening;
};
