/*
 * Passes a character's state on to its animator, skipping the write when no animator is set.
 * Between enable and disable, two stack events drive the carrying layer: an arrival sets its
 * weight to 1, running empty sets it back to 0.
 */
#include "player/DoctorAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

void DoctorAnimation::SetSpeed(float normalizedSpeed) {
    if (_animator) _animator->SetFloat(kSpeed, normalizedSpeed);
}

void DoctorAnimation::SetHoldingWeight(float weight) {
    if (_animator) _animator->SetLayerWeight(kCarryingLayer, weight);
}

void DoctorAnimation::Hold() { SetHoldingWeight(1.f); }
void DoctorAnimation::StopHolding() { SetHoldingWeight(0.f); }

void DoctorAnimation::UpdateHolding() {
    // Asks for the count instead of waiting for an event: 3 items give weight 1, 0 items give 0.
    // Without a stack the weight keeps its last value.
    if (_playerStack) SetHoldingWeight(_playerStack->Count() > 0 ? 1.f : 0.f);
}

void DoctorAnimation::StartDigging() {
    if (_animator) _animator->SetBool(kIsDig, true);
}

void DoctorAnimation::StopDigging() {
    if (_animator) _animator->SetBool(kIsDig, false);
}

// An arrival means the stack holds something, so the count need not be read.
void DoctorAnimation::OnStackAdded(Stackable*) { Hold(); }

void DoctorAnimation::OnEnable() {
    // With no stack at this point nothing is subscribed; one configured later is heard only after
    // the next enable.
    if (!_playerStack) return;
    _listening = _playerStack;
    _listening->Added.Subscribe(this, &DoctorAnimation::OnStackAdded);
    _listening->BecameEmpty.Subscribe(this, &DoctorAnimation::StopHolding);
}

void DoctorAnimation::OnDisable() {
    if (_listening) {
        _listening->Added.Unsubscribe(this, &DoctorAnimation::OnStackAdded);
        _listening->BecameEmpty.Unsubscribe(this, &DoctorAnimation::StopHolding);
    }
    _listening.Reset();
}

void DoctorAnimation::Configure(StackPresenter* playerStack, engine::Animator* animator) {
    _playerStack = playerStack;
    _animator = animator;
}

engine::Animator* DoctorAnimation::Animator() const { return _animator.Get(); }

void DoctorAnimation::Reflect(engine::Fields& f) {
    f("_playerStack", _playerStack);
    f("_animator", _animator);
}
