/*
 * Turns a StackPose's Euler rotation into what a pile needs from it, the turn to give an item and
 * the height it then takes.
 */
#include "stacks/StackPose.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

glm::vec3 StackPose::LyingRotationOf(const engine::Transform& item) {
    const StackPose* pose = item.object().GetComponent<StackPose>();
    return pose ? pose->_rotation : glm::vec3(0.f);
}

float StackPose::PileHeightOf(const engine::Transform& item, const glm::vec3& scale) {
    const StackPose* pose = item.object().GetComponent<StackPose>();
    if (!pose) return scale.y;
    // Column i is where box axis i points after the turn; its y entry is the vertical share.
    // Turned 90 degrees about x, a (1, 2, 0.3) box is 0.3 high, from z alone.
    const glm::mat3 turn = glm::mat3_cast(engine::Transform::FromEuler(pose->_rotation));
    // Each of the box's axes, turned, contributes its vertical reach.
    return std::abs(turn[0][1]) * std::abs(scale.x) + std::abs(turn[1][1]) * std::abs(scale.y) +
           std::abs(turn[2][1]) * std::abs(scale.z);
}

void StackPose::Reflect(engine::Fields& f) { f("_rotation", _rotation); }
