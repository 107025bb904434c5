/*
 * Runs an effect's play state from a clock: Begin starts it, OnTick advances it and StopSelf ends
 * emission, after which the effect may go on playing until its last particles have lived out their
 * time. Play and Stop apply the same step to this effect and then to enabled effects on active
 * descendants. Enabling and disabling also move the effect in and out of a per-world list, and it
 * remembers its own position there so that leaving needs no search.
 */
#include "platform/anim/ParticleEffect.h"

#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

namespace {
// Depth-first over the live descendants' effects (an inactive one is already cleared); recursion
// rather than a list, so nothing allocates.
template <class Fn> void VisitDescendants(const SceneObject& o, Fn& fn) {
    for (SceneObject* child : o.children()) {
        if (!child->activeInHierarchy()) continue;
        for (const auto& c : child->components())
            if (auto* effect = dynamic_cast<ParticleEffect*>(c.get()); effect && effect->enabled()) fn(*effect);
        VisitDescendants(*child, fn);
    }
}
} // namespace

void ParticleEffect::PlaySelf() {
    // Counts the call even when Begin then does nothing; a start through _playOnAwake goes
    // straight to Begin and is not counted.
    ++_playCount;
    Begin();
}

void ParticleEffect::Begin() {
    // Tests emission rather than _playing, so an effect showing its last particles restarts from
    // time 0, while one still emitting keeps its clock.
    if (_emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0.f;
}

void ParticleEffect::StopSelf(StopBehavior behavior) {
    if (!_playing) return;
    _emitting = false;
    _stoppedAt = _time;
    // With no particle lifetime there is nothing left to show, so playing ends in this call rather
    // than on a later tick.
    if (behavior == StopBehavior::StopEmittingAndClear || _startLifetime <= 0.f) _playing = false;
}

void ParticleEffect::Play(bool withChildren) {
    PlaySelf();
    if (!withChildren) return;
    auto play = [](ParticleEffect& e) { e.PlaySelf(); };
    VisitDescendants(object(), play);
}

void ParticleEffect::Stop(bool withChildren, StopBehavior behavior) {
    StopSelf(behavior);
    if (!withChildren) return;
    auto stop = [behavior](ParticleEffect& e) { e.StopSelf(behavior); };
    VisitDescendants(object(), stop);
}

namespace {
// Per world, like every registry: the renderer draws the current world's effects.
struct EnabledEffects {
    std::vector<ParticleEffect*> effects;
};
} // namespace

const std::vector<ParticleEffect*>& ParticleEffect::Enabled() {
    return WorldContext::Current().Get<EnabledEffects>().effects;
}

ParticleEffect::~ParticleEffect() { Unlist(); }

void ParticleEffect::OnEnable() {
    // An effect that is already listed must not be added again, since it can remember only one
    // position.
    if (_listIndex == kNotListed) {
        _list = &scene().context().Get<EnabledEffects>().effects;
        _listIndex = _list->size();
        _list->push_back(this);
    }
    if (_playOnAwake) Begin();
}

void ParticleEffect::OnDisable() {
    Unlist();
    StopSelf(StopBehavior::StopEmittingAndClear);
}

void ParticleEffect::Unlist() {
    if (_listIndex == kNotListed) return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, and C now remembers index
    // 0. When this effect is itself the last, the index is written back to it, so the reset to
    // kNotListed has to come afterwards.
    ParticleEffect* last = _list->back();
    (*_list)[_listIndex] = last;
    last->_listIndex = _listIndex;
    _list->pop_back();
    _listIndex = kNotListed;
    _list = nullptr;
}

void ParticleEffect::OnTick(float dt) {
    if (!_playing) return;
    _time += dt;
    // With a duration of 1 and a particle lifetime of 0.5, a tick that brings the time to 1.1
    // stops emission and records 1.1, so playing ends once the time reaches 1.6.
    if (_emitting && !_looping && _time >= _duration) StopSelf(StopBehavior::StopEmitting);
    if (!_emitting && _time >= _stoppedAt + _startLifetime) _playing = false;
}

void ParticleEffect::Reflect(Fields& f) {
    f("_duration", _duration);
    f("_looping", _looping);
    f("_startLifetime", _startLifetime);
    f("_playOnAwake", _playOnAwake);
    // A negative time would make a one-shot end before it started.
    SetDuration(_duration);
    SetStartLifetime(_startLifetime);
}

} // namespace engine
