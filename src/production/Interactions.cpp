/*
 * Turns each StackedInteraction event of the producer into a chop animation and particles.
 * OnEnable notes the producer in _listeningTo, and OnDisable unsubscribes from that one, whatever
 * _stackProducer holds by then. The animator is looked up in OnStart; without one, only the
 * particles play.
 */
#include "production/Interactions.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "production/TimerStackableProducer.h"

void Interactions::Reflect(engine::Fields& f) {
    f("_stackProducer", _stackProducer);
    f("_chopEffect", _chopEffect);
}

void Interactions::OnStart() { _animator = GetComponent<engine::Animator>(); }

void Interactions::OnEnable() {
    if (!_stackProducer) return;
    _stackProducer->StackedInteraction.Subscribe(this, &Interactions::OnStackedInteraction);
    _listeningTo = _stackProducer;
}

void Interactions::OnDisable() {
    if (TimerStackableProducer* p = _listeningTo.Get())
        p->StackedInteraction.Unsubscribe(this, &Interactions::OnStackedInteraction);
    _listeningTo.Reset();
}

void Interactions::OnStackedInteraction() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool("isChop", true);
        // With items at 0 s and 0.3 s, the first routine clears the bool at 0.5 s, only 0.2 s
        // after the second item.
        StartRoutine(ChopRoutine());
    }
    if (_chopEffect) _chopEffect->Play();
}

engine::Routine Interactions::ChopRoutine() {
    co_await engine::Seconds(kChopDuration);
    // Fetched again because the animator may be gone after the wait.
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("isChop", false);
}

void Interactions::Configure(TimerStackableProducer* producer, engine::ParticleEffect* chopEffect) {
    OnDisable(); // listen to the new one, not the old one
    _stackProducer = producer;
    _chopEffect = chopEffect;
    if (isActiveAndEnabled()) OnEnable();
}
