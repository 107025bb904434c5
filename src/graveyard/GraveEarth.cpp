/*
 * Plays the earth heap's two animations, both through Play, which fits their length to the time
 * asked for.
 */
#include "graveyard/GraveEarth.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"

void GraveEarth::DigUp(float interactionTime) { Play(interactionTime, "isDigUp"); }

void GraveEarth::DigIn(float interactionTime) { Play(interactionTime, "isBuring"); }

void GraveEarth::Play(float interactionTime, const char* trigger) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // A zero time would make the speed infinite: the heap jumps to its end instead.
    constexpr float kShortest = 1e-3f;
    // With a factor of 5, a 2-second dig runs at speed 2.5. The speed is set before the trigger
    // because AnimatorPoses reads it when it handles that trigger.
    animator->SetSpeed(static_cast<float>(_durationFactor) / (interactionTime > kShortest ? interactionTime : kShortest));
    animator->SetTrigger(trigger);
}

void GraveEarth::Reflect(engine::Fields& f) {
    f("_animator", _animator);
    f("_durationFactor", _durationFactor);
}

void GraveEarth::Configure(engine::Animator* animator, int32_t durationFactor) {
    _animator = animator;
    _durationFactor = durationFactor;
}
