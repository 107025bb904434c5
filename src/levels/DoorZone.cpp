/*
 * Drives a door's animator from trigger callbacks, with _isOpen guarding against repeated triggers
 * and _waitClose holding the one pending close.
 */
#include "levels/DoorZone.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"

void DoorZone::Configure(engine::Animator* animator, float delayBeforeClose) {
    _animator = animator;
    _delayBeforeClose = delayBeforeClose;
}

void DoorZone::OnEnter(DoorOpener*) {
    if (!CanOpen()) return;
    StopRoutine(_waitClose);
    OpenDoor();
}

void DoorZone::OnStay(DoorOpener*) {
    // An open door returns before StopRoutine, so standing inside does not cancel a pending close;
    // entering does.
    if (!CanOpen() || _isOpen) return;
    StopRoutine(_waitClose);
    OpenDoor();
}

void DoorZone::OnExit(DoorOpener*) {
    // Each exit restarts the delay: with 1.5 seconds, exits at 0 and 1 close the door at 2.5.
    StopRoutine(_waitClose);
    _waitClose = StartRoutine(CloseLater());
}

void DoorZone::OpenDoor() {
    if (_isOpen) return;
    _isOpen = true;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Open);
}

engine::Routine DoorZone::CloseLater() {
    co_await engine::Seconds(_delayBeforeClose);
    if (!_isOpen) co_return;
    _isOpen = false;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Close);
}

void DoorZone::Reflect(engine::Fields& f) {
    Trigger<DoorOpener>::Reflect(f);
    f("_animator", _animator);
    f("_delayBeforeClose", _delayBeforeClose);
}
