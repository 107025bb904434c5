#pragma once
// A particle effect as game code sees it: started, stopped, and whether it still shows. The
// renderer draws particles from time() and the flags; no particle is simulated here.
//
// An effect emits for `duration` seconds of game time (for ever when looping), then shows its
// last particles for `startLifetime` more seconds; only then is it no longer playing. With the
// default lifetime of 0 a one-shot stops playing exactly when its duration is over.
//
// As with the authoring tool's effects, Play and Stop reach the effects on child objects too
// (withChildren), Play on an effect that is emitting does nothing, and deactivating the object
// clears the effect. playOnAwake effects start each time they are enabled; it is off unless the
// level data turns it on, so an effect made in code waits for its Play.

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Fields;

class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    ~ParticleEffect() override;

    // Enabled effects on active objects, in no useful order: what the renderer draws from, so it
    // never searches the scene.
    static const std::vector<ParticleEffect*>& Enabled();

    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmittingAndClear);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    // Seconds since the last start.
    float time() const { return _time; }
    // How many times Play() reached this effect, for tests of the code that plays it.
    int playCount() const { return _playCount; }

    // Seconds of emission per cycle (>= 0).
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0.f ? 0.f : seconds; }
    bool looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // Seconds a particle lives after it is emitted (>= 0).
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds < 0.f ? 0.f : seconds; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override;

    void Reflect(Fields& f);

private:
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    void Unlist();

    // The current world's list this effect is in, remembered so that leaving needs no scene.
    std::vector<ParticleEffect*>* _list = nullptr;
    size_t _listIndex = kNotListed;

    void PlaySelf();
    void Begin();
    void StopSelf(StopBehavior behavior);

    float _duration = 1.f;
    bool _looping = false;
    float _startLifetime = 0.f;
    bool _playOnAwake = false;

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.f;
    float _stoppedAt = 0.f;
    int _playCount = 0;
};

} // namespace engine
