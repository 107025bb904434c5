/*
 * Adds speed times frame time to a running offset each tick and writes it to the material, if
 * there is one.
 */
#include "production/Belt.h"

#include "platform/anim/Material.h"
#include "platform/data/Fields.h"

void Belt::Reflect(engine::Fields& f) {
    f("_beltMaterial", _beltMaterial);
    f("_speed", _speed);
}

void Belt::OnTick(float dt) {
    _currentOffsetY += _speed * dt;
    if (_beltMaterial) _beltMaterial->SetMainTextureOffset({_currentOffsetY, 0.f});
}

void Belt::Configure(engine::Material* material, float speed) {
    _beltMaterial = material;
    _speed = speed;
}
