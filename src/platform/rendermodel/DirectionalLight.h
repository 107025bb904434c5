#pragma once
// The sun: light from one direction with soft shadows. It shines along its object's forward axis
// (+z of the Transform), so a light turned down by 50 degrees about x lights the ground from the
// front. Position and scale do not matter.
//
// The renderer uses the first enabled light it finds; a scene with none is lit by the ambient
// term alone and has no shadows.

#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"

namespace engine {

class DirectionalLight : public Component {
public:

    // RGB in [0, 1]; alpha is ignored (kept so data can write "#fff2e0" like any colour).
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    // Multiplies the colour; 1 lights a surface facing the light with its full colour. >= 0.
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity < 0.f ? 0.f : intensity; }
    // 0: hard-edged shadows; 1: the widest blur the shadow filter offers.
    float shadowSoftness() const { return _shadowSoftness; }
    void SetShadowSoftness(float softness) { _shadowSoftness = glm::clamp(softness, 0.f, 1.f); }
    // How much of the direct light a shadow takes away: 0 none (shadows off), 1 all of it.
    float shadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = glm::clamp(strength, 0.f, 1.f); }

    // Unit vector the light travels along, in world space.
    glm::vec3 direction() const;

    template <class F> void Reflect(F& f) {
        f("_color", _color);
        f("_intensity", _intensity);
        f("_shadowSoftness", _shadowSoftness);
        f("_shadowStrength", _shadowStrength);
    }

    // The current world's enabled lights on active objects, in the order they were enabled (the
    // first one wins).
    static const std::vector<DirectionalLight*>& Enabled() { return WorldList<DirectionalLight>::Current(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    WorldList<DirectionalLight>::Entry _enabled;

    glm::vec4 _color{1.f, 0.96f, 0.9f, 1.f};
    float _intensity = 1.f;
    float _shadowSoftness = 0.5f;
    float _shadowStrength = 0.8f;
};

} // namespace engine
