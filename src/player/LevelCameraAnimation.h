#pragma once
// A short camera show of something just revealed (a producer bought): the rig's shot follows the
// object, the player's input goes off, and the animator switches to the "ShowItem" shot; ResetLook
// switches back to the player's shot and hands the input back.
//
// ResetLook leaves the follow target alone: the "ShowPlayer" shot is a different virtual camera
// that follows the player by itself.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class InputSwither;

namespace engine {
class Animator;
class Fields;
class VirtualCamera;
} // namespace engine

class LevelCameraAnimation : public engine::Component {
public:
    void LookTo(engine::SceneObject* lookObject);
    void ResetLook();

    void Configure(engine::VirtualCamera* camera, engine::Animator* cameraAnimator, InputSwither* input);

    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::Animator> _cameraAnimator;
    engine::Ref<InputSwither> _input;
};
