#include "presentation/PointerRotation.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Source::UI::EnemyPointersUI {

void FixedPointerRotation::RotateToDirection(glm::vec3 /*screenDirection*/) { _transform.SetLocalRotation(_quaternion); }

void PointerDirectRotation::RotateToDirection(glm::vec3 screenDirection) {
    // The sign is taken about the screen's forward axis (into the screen): counter-clockwise as the
    // player looks at it is positive, as the interface's own rotations are.
    const float angle = glm::degrees(std::atan2(screenDirection.y, screenDirection.x));
    _transform.SetLocalEulerAngles(glm::vec3(0.f, 0.f, angle));
}

void BlendRotation::SetBlendValue(float value) { _blendValue = std::clamp(value, 0.f, 1.f); }

void BlendRotation::RotateToDirection(glm::vec3 screenDirection) {
    _firstRotation.RotateToDirection(screenDirection);
    const glm::quat r1 = _transform.localRotation();
    _secondRotation.RotateToDirection(screenDirection);
    const glm::quat r2 = _transform.localRotation();
    _transform.SetLocalRotation(glm::slerp(r1, r2, _blendValue));
}

} // namespace Source::UI::EnemyPointersUI
