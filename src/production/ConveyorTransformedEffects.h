#pragma once
// Plays particles each time its conveyor puts out a product, while enabled.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Conveyor;
namespace engine {
class Fields;
class ParticleEffect;
} // namespace engine

class ConveyorTransformedEffects : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(Conveyor* conveyor, engine::ParticleEffect* particles);

private:
    void OnTransformed();

    engine::Ref<Conveyor> _conveyor;
    engine::Ref<engine::ParticleEffect> _particles;
    engine::Ref<Conveyor> _listeningTo;
};
