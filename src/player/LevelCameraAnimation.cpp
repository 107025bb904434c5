/*
 * Stages a camera show in two calls, LookTo to start it and ResetLook to end it. Nothing here
 * times the show, so the caller must make the second call to give input back.
 */
#include "player/LevelCameraAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Fields.h"
#include "player/CameraAnimatorParameters.h"
#include "player/InputSwither.h"

void LevelCameraAnimation::LookTo(engine::SceneObject* lookObject) {
    // Set before the trigger, so the shot already follows the object when the animator is told to
    // switch.
    if (_camera) _camera->SetFollow(lookObject);
    if (_input) _input->Disable();
    if (_cameraAnimator) _cameraAnimator->SetTrigger(CameraLevel2AnimatorParameters::ShowItem);
}

void LevelCameraAnimation::ResetLook() {
    if (_cameraAnimator) _cameraAnimator->SetTrigger(CameraLevel2AnimatorParameters::ShowPlayer);
    // Input returns in the same call as the trigger, without waiting for the camera to travel
    // back.
    if (_input) _input->Enable();
}

void LevelCameraAnimation::Configure(engine::VirtualCamera* camera, engine::Animator* cameraAnimator,
                                     InputSwither* input) {
    _camera = camera;
    _cameraAnimator = cameraAnimator;
    _input = input;
}

void LevelCameraAnimation::Reflect(engine::Fields& f) {
    f("_camera", _camera);
    f("_cameraAnimator", _cameraAnimator);
    f("_input", _input);
}
