#pragma once
// Switches the tutorial's camera shots by the rig's animator triggers. Any shot but "ShowPlayer"
// takes the controls from the player, so he stands still while a station is shown; "ShowPlayer"
// hands them back. The customer shots follow the tutorial's two customers once they are known.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class InputSwither;

namespace engine {
class Animator;
class Fields;
class SceneObject;
class VirtualCamera;
} // namespace engine

class TutorialCamera : public engine::Component {
public:
    void Show(std::string_view trigger);
    void InitializeCustomerCamera(engine::SceneObject* target);
    void InitializeSecondCustomerCamera(engine::SceneObject* target);

    void Reflect(engine::Fields& f);
    void Configure(engine::Animator* animator, engine::VirtualCamera* customerCamera,
                   engine::VirtualCamera* secondCustomerCamera, InputSwither* inputSwither);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::VirtualCamera> _customerCamera;
    engine::Ref<engine::VirtualCamera> _secondCustomerCamera;
    engine::Ref<InputSwither> _inputSwither;
};
