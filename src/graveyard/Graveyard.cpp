/*
 * Turns the lever's state into two outputs: an intention raised for listeners and a one-second
 * "isClear" pulse on the lever's animator. SetLeverEffects keeps the flag and the intention in
 * step, and UpdatingGraves starts the pulse, then lowers the icon through it.
 */
#include "graveyard/Graveyard.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"

void Graveyard::OnStart() {
    _animator = GetComponent<engine::Animator>();
    IntentionUpdated.Raise(IntentionType::NullIntention);
}

void Graveyard::SetLeverEffects(bool active) {
    _leverEffects = active;
    IntentionUpdated.Raise(active ? IntentionType::Available : IntentionType::NullIntention);
}

void Graveyard::UpdatingGraves() {
    StartRoutine(LeverRoutine());
    SetLeverEffects(false);
}

engine::Routine Graveyard::LeverRoutine() {
    if (engine::Animator* lever = _leverAnimator.Get()) lever->SetBool("isClear", true);
    co_await engine::Seconds(1.f);
    // Looked up again, since the animator may have gone during the wait.
    if (engine::Animator* lever = _leverAnimator.Get()) lever->SetBool("isClear", false);
}

void Graveyard::Reflect(engine::Fields& f) { f("_leverAnimator", _leverAnimator); }
void Graveyard::Configure(engine::Animator* leverAnimator) { _leverAnimator = leverAnimator; }
