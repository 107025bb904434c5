#include "platform/render/DirectionalLight.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace engine {

DirectionalLight::~DirectionalLight() { Unlist(); }

glm::vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

void DirectionalLight::OnEnable() {
    if (std::find(s_enabled.begin(), s_enabled.end(), this) == s_enabled.end()) s_enabled.push_back(this);
}

void DirectionalLight::OnDisable() { Unlist(); }

void DirectionalLight::Unlist() {
    // Order matters here (the first light wins), and there are one or two lights, so erase in place.
    const auto it = std::find(s_enabled.begin(), s_enabled.end(), this);
    if (it != s_enabled.end()) s_enabled.erase(it);
}

} // namespace engine
