/*
 * Plays the crematory's burn, with smoke, fire and an animator flag switched on for one second and
 * off again, and follows the stack's SetInputType event while enabled.
 */
#include "graveyard/AnimationCrematory.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

void AnimationCrematory::OnEnable() {
    // Remembers the stack that was subscribed to, so OnDisable lets go of that same one even if
    // Configure has set another in between.
    if ((_listening = _stackPresenter.Get())) _listening->SetInputType.Subscribe(this, &AnimationCrematory::OnInput);
}

void AnimationCrematory::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) stack->SetInputType.Unsubscribe(this, &AnimationCrematory::OnInput);
    _listening.Reset();
}

// Taken from this same object at start, so it is not among the reflected fields; until then Burn
// runs the effects without the animation.
void AnimationCrematory::OnStart() { _animator = GetComponent<engine::Animator>(); }

engine::Routine AnimationCrematory::Burn() {
    if (engine::ParticleEffect* smoke = _smoke.Get()) smoke->Play();
    if (engine::ParticleEffect* fire = _fire.Get()) fire->Play();
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(_input, true);
    co_await engine::Seconds(1.f);
    // Each reference is fetched again after the wait, since what it points to may have gone in
    // that second.
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(_input, false);
    if (engine::ParticleEffect* smoke = _smoke.Get()) smoke->Stop();
    if (engine::ParticleEffect* fire = _fire.Get()) fire->Stop();
}

void AnimationCrematory::Reflect(engine::Fields& f) {
    f("_stackPresenter", _stackPresenter);
    f("_smoke", _smoke);
    f("_fire", _fire);
}

void AnimationCrematory::Configure(StackPresenter* stackPresenter, engine::ParticleEffect* smoke,
                                   engine::ParticleEffect* fire) {
    _stackPresenter = stackPresenter;
    _smoke = smoke;
    _fire = fire;
}
