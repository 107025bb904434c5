#pragma once
// The look of a resource source (a tree, a rock, a bush): each item its producer hands out makes
// the source play its chop animation for half a second and its chop particles. Each item has its own
// half-second routine; when they overlap, the first to end switches the animation off.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class TimerStackableProducer;
namespace engine {
class Animator;
class Fields;
class ParticleEffect;
} // namespace engine

class Interactions : public engine::Component {
public:
    static constexpr float kChopDuration = 0.5f; // seconds the "isChop" bool stays on per item

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(TimerStackableProducer* producer, engine::ParticleEffect* chopEffect);

private:
    void OnStackedInteraction();
    engine::Routine ChopRoutine();

    engine::Ref<TimerStackableProducer> _stackProducer;
    engine::Ref<engine::ParticleEffect> _chopEffect;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<TimerStackableProducer> _listeningTo;
};

// The kinds of source; they behave alike and exist so that data and code can tell them apart.
class Tree : public Interactions {};
class Rock : public Interactions {};
class Bush : public Interactions {};
