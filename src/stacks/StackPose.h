#pragma once
// How an item lies while it sits in a vertical pile (StackHolder): a turn, in Euler degrees, that
// the pile gives it on arrival. Level data puts one on the kinds that would otherwise stand tall:
// a tombstone lies on its back, so eight of them make a low pile instead of a pole. Other layouts
// (grids, rings, place lists) keep their own rotations; an item without one lies as it is.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
class Transform;
} // namespace engine

class StackPose : public engine::Component {
public:
    const glm::vec3& LyingRotation() const { return _rotation; }
    void SetLyingRotation(const glm::vec3& eulerDegrees) { _rotation = eulerDegrees; }

    // The rotation a pile gives `item`: its StackPose's, else none.
    static glm::vec3 LyingRotationOf(const engine::Transform& item);
    // The height `item` takes in a pile when its box has size `scale`: the box turned by its lying
    // rotation, measured along the vertical (scale.y for an item without a StackPose).
    static float PileHeightOf(const engine::Transform& item, const glm::vec3& scale);

    void Reflect(engine::Fields& f);

private:
    glm::vec3 _rotation{0.f};
};
