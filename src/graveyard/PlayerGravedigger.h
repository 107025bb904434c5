#pragma once
// The player stands still while burying: input goes off when digging starts and back on when it stops.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Gravedigger;
class InputSwither;
namespace engine {
class Fields;
}

class PlayerGravedigger : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(Gravedigger* gravedigger, InputSwither* inputSwitcher);

private:
    void OnStarted();
    void OnStopped();

    engine::Ref<Gravedigger> _gravedigger;
    engine::Ref<InputSwither> _inputSwitcher;
    engine::Ref<Gravedigger> _listening;
};
