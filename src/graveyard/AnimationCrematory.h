#pragma once
// The crematorium's fire and smoke: each coffin arriving in the watched stack lights them for a
// second. Every arrival runs its own second, and the first to end puts them out, even while a later
// arrival's second is still running.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class StackPresenter;
namespace engine {
class Animator;
class Fields;
class ParticleEffect;
} // namespace engine

class AnimationCrematory : public engine::Component {
public:
    static constexpr const char* _input = "Input";

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(StackPresenter* stackPresenter, engine::ParticleEffect* smoke, engine::ParticleEffect* fire);

private:
    void OnInput() { StartRoutine(Burn()); }
    engine::Routine Burn();

    engine::Ref<StackPresenter> _stackPresenter;
    engine::Ref<engine::ParticleEffect> _smoke;
    engine::Ref<engine::ParticleEffect> _fire;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<StackPresenter> _listening;
};
