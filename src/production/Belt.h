#pragma once
// Scrolls a conveyor belt's texture along its first axis: the offset grows by the speed (texture
// widths per second of game time) every frame, so it stops with the time scale.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
class Material;
} // namespace engine

class Belt : public engine::Component {
public:
    float CurrentOffsetY() const { return _currentOffsetY; }

    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void Configure(engine::Material* material, float speed);

private:
    engine::Ref<engine::Material> _beltMaterial;
    float _speed = 1.f;
    float _currentOffsetY = 0.f;
};
