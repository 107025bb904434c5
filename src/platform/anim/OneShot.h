#pragma once
// Marks an object that shows something once and then goes: an effect copied into the scene for a
// puff or a burst. It destroys its object once nothing on it plays any more (every ParticleEffect
// and AnimationPlayer on it and its children has finished), or after `_lifetime` seconds of game
// time when that is set (the only way out for a looping effect). It starts looking at its first
// tick, so an effect played in the frame that made it counts; an object with nothing playing by
// then goes at once. Without it, every copied effect stays in the scene for good.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class AnimationPlayer;
class Fields;
class ParticleEffect;

class OneShot : public Component {
public:
    // Makes `object` a one-shot (adds the component once) and returns it.
    static OneShot& On(SceneObject& object);

    float lifetime() const { return _lifetime; }
    void SetLifetime(float seconds) { _lifetime = seconds < 0.f ? 0.f : seconds; }

    void OnStart() override;
    void OnTick(float dt) override;
    void Reflect(Fields& f);

private:
    bool AnythingPlaying() const;

    float _lifetime = 0.f; // 0: until the effects end
    float _age = 0.f;
    std::vector<Ref<ParticleEffect>> _effects;
    std::vector<Ref<AnimationPlayer>> _players;
};

} // namespace engine
