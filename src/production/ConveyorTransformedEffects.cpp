#include "production/ConveyorTransformedEffects.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "production/Conveyor.h"

void ConveyorTransformedEffects::Reflect(engine::Fields& f) {
    f("_conveyor", _conveyor);
    f("_particles", _particles);
}

void ConveyorTransformedEffects::OnEnable() {
    if (!_conveyor) return;
    _conveyor->TransformedItem.Subscribe(this, &ConveyorTransformedEffects::OnTransformed);
    _listeningTo = _conveyor;
}

void ConveyorTransformedEffects::OnDisable() {
    // The conveyor may already be gone (destroyed with the same station).
    if (Conveyor* c = _listeningTo.Get()) c->TransformedItem.Unsubscribe(this, &ConveyorTransformedEffects::OnTransformed);
    _listeningTo.Reset();
}

void ConveyorTransformedEffects::OnTransformed() {
    if (_particles) _particles->Play();
}

void ConveyorTransformedEffects::Configure(Conveyor* conveyor, engine::ParticleEffect* particles) {
    OnDisable(); // listen to the new one, not the old one
    _conveyor = conveyor;
    _particles = particles;
    if (isActiveAndEnabled()) OnEnable();
}
