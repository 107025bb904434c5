/*
 * Gives the light's world direction from its transform and keeps it in its world's list while it
 * is enabled.
 */
#include "platform/rendermodel/DirectionalLight.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {

glm::vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

void DirectionalLight::OnEnable() { _enabled.Join(scene().context(), this); }

void DirectionalLight::OnDisable() { _enabled.Leave(); }

} // namespace engine
