/*
 * Show() uses one trigger name for two separate things: it switches the player's input, then sets
 * the trigger on the animator. The customer shots are aimed apart from that, by giving their
 * virtual cameras an object to follow. A missing reference only leaves out the part that depends
 * on it.
 */
#include "tutorial/TutorialCamera.h"

#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Fields.h"
#include "player/CameraAnimatorParameters.h"
#include "player/InputSwither.h"

void TutorialCamera::Reflect(engine::Fields& f) {
    f("_animator", _animator);
    f("_customerCamera", _customerCamera);
    f("_secondCustomerCamera", _secondCustomerCamera);
    f("_inputSwither", _inputSwither);
}

void TutorialCamera::Configure(engine::Animator* animator, engine::VirtualCamera* customerCamera,
                               engine::VirtualCamera* secondCustomerCamera, InputSwither* inputSwither) {
    _animator = animator;
    _customerCamera = customerCamera;
    _secondCustomerCamera = secondCustomerCamera;
    _inputSwither = inputSwither;
}

void TutorialCamera::Show(std::string_view trigger) {
    using P = CameraAnimatorParameters;
    // Done before the animator is looked up, so the controls change hands even when there is none.
    if (InputSwither* input = _inputSwither.Get()) {
        if (trigger == P::ShowPlayer) input->Enable();
        else input->Disable();
    }
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // "ShowMoneyZone" and "ShowBuyZone" belong to other shows and are left as they are.
    for (std::string_view t : {P::ShowCustomer, P::ShowPlayer, P::ShowConveyor, P::ShowSecondCustomer, P::ShowGrave,
                               P::ShowItemProducer})
        animator->ResetTrigger(t);
    // Has to follow the loop, which also clears the requested trigger if it is in the list; in the
    // other order the new request would be wiped.
    animator->SetTrigger(trigger);
}

void TutorialCamera::InitializeCustomerCamera(engine::SceneObject* target) {
    if (engine::VirtualCamera* shot = _customerCamera.Get()) shot->SetFollow(target);
}

void TutorialCamera::InitializeSecondCustomerCamera(engine::SceneObject* target) {
    if (engine::VirtualCamera* shot = _secondCustomerCamera.Get()) shot->SetFollow(target);
}
