/*
 * Compares the stack's emptiness with the shown state in each tick and switches the bubble on a
 * difference. Start hides it and clears the flag, so a stack that is empty from the beginning
 * still pops on the first tick.
 */
#include "presentation/NeedBubble.h"

#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPresenter.h"

void NeedBubble::Reflect(engine::Fields& f) {
    f("_stack", _stack);
    f("_bubble", _bubble);
    f("_popDuration", _popDuration);
}

void NeedBubble::OnStart() {
    if (engine::SceneObject* bubble = _bubble.Get()) bubble->SetActive(false);
    _showing = false;
}

void NeedBubble::OnTick(float) {
    const StackPresenter* stack = _stack.Get();
    // With no stack this is false, so the bubble stays hidden.
    const bool empty = stack && stack->Count() == 0;
    if (empty != _showing) Show(empty);
    if (_showing) FaceCamera();
}

void NeedBubble::FaceCamera() {
    engine::SceneObject* bubble = _bubble.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!bubble || !camera) return;
    const glm::quat turn = camera->transform().rotation();
    if (turn == _facing) return;
    _facing = turn;
    bubble->transform().SetRotation(turn);
}

void NeedBubble::OnDisable() {
    if (_showing) Show(false);
}

void NeedBubble::Show(bool show) {
    _showing = show;
    engine::SceneObject* bubble = _bubble.Get();
    if (!bubble) return;
    bubble->SetActive(show);
    // No real rotation equals all zeros, so the next FaceCamera turns the bubble whatever it faced
    // before.
    _facing = glm::quat(0.f, 0.f, 0.f, 0.f);
    if (!show || _popDuration <= 0.f) return;
    // A pop rather than a fade: it catches the eye once and then stays still.
    engine::Tweens::CompleteAll(bubble->transform());
    // At a scale of 2 the punch is 0.7.
    _pop = engine::Tweens::PunchScale(bubble->transform(), bubble->transform().localScale() * 0.35f, _popDuration, 4);
}
