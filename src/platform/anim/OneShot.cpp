/*
 * Gathers the particle effects and animation players on an object and its children at start, then
 * checks them on each tick and destroys the object when its lifetime runs out or none is playing.
 */
#include "platform/anim/OneShot.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"

namespace engine {

OneShot& OneShot::On(SceneObject& object) {
    if (OneShot* existing = object.GetComponent<OneShot>()) return *existing;
    return *object.AddComponent<OneShot>();
}

void OneShot::OnStart() {
    // Looked up once: the effects of a one-shot are part of its template.
    for (ParticleEffect* e : object().GetComponentsInChildren<ParticleEffect>(true)) _effects.emplace_back(e);
    for (AnimationPlayer* p : object().GetComponentsInChildren<AnimationPlayer>(true)) _players.emplace_back(p);
}

bool OneShot::AnythingPlaying() const {
    // A reference that yields null counts as finished, so it cannot keep the object alive.
    for (const auto& e : _effects)
        if (const ParticleEffect* p = e.Get(); p && p->isPlaying()) return true;
    for (const auto& a : _players)
        if (const AnimationPlayer* p = a.Get(); p && p->isPlaying()) return true;
    return false;
}

void OneShot::OnTick(float dt) {
    _age += dt;
    // A lifetime of 0 never expires by age. With 0.5 and ticks of 0.2, the third tick brings the
    // age to 0.6 and ends it.
    const bool expired = _lifetime > 0.f && _age >= _lifetime;
    if (expired || !AnythingPlaying()) Destroy(&object());
}

void OneShot::Reflect(Fields& f) {
    f("_lifetime", _lifetime);
    SetLifetime(_lifetime);
}

} // namespace engine
