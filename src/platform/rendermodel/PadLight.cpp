/*
 * Each tick tests whether the player is over the pad, moves a glow between 0 and 1, and blends the
 * renderers from their starting colours by that amount. OnStart has to run first, since it records
 * those colours.
 */
#include "platform/rendermodel/PadLight.h"

#include <algorithm>
#include <cmath>

#include "platform/rendermodel/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void PadLight::OnStart() {
    _player = scene().Find(_target);
    for (MeshRenderer* r : object().GetComponentsInChildren<MeshRenderer>(true)) {
        // Both vectors share an index, so Apply skips a renderer that is gone and does not erase
        // it.
        _renderers.emplace_back(r);
        _baseColors.push_back(r->color());
    }
}

void PadLight::OnTick(float dt) {
    const SceneObject* player = _player.Get();
    _inside = false;
    if (player) {
        const glm::vec3 local = transform().InverseTransformPoint(player->transform().position());
        // Height is ignored.
        _inside = std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f;
    }
    // With a fade time of 0.15, a tick of 0.03 s moves the glow by 0.2; a fade time of zero or
    // less switches at once.
    const float step = _fadeTime > 0.f ? dt / _fadeTime : 1.f;
    _glow = std::clamp(_glow + (_inside ? step : -step), 0.f, 1.f);
    _time = _glow > 0.f ? _time + dt : 0.f;
    // Breathing between 75 % and 100 % twice a second says "working" without flashing.
    const float amount = _glow * (0.875f + 0.125f * std::cos(_time * 4.f * 3.14159265f));
    // Tiny changes are held back, except the final one to exactly 0, which restores the starting
    // colours.
    if (std::abs(amount - _applied) > 1e-3f || (amount == 0.f && _applied != 0.f)) Apply(amount);
}

void PadLight::Apply(float amount) {
    _applied = amount;
    for (size_t i = 0; i < _renderers.size(); ++i) {
        MeshRenderer* r = _renderers[i].Get();
        if (!r) continue;
        const glm::vec4 base = _baseColors[i];
        const glm::vec3 rgb = glm::mix(glm::vec3(base), glm::vec3(_litColor), 0.85f * amount);
        r->SetColor({rgb, glm::mix(base.a, std::max(base.a, _litColor.a * 0.95f), amount)});
    }
}

} // namespace engine
