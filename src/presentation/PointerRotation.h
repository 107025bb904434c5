#pragma once
// How an off-screen pointer turns. Rotations set the local rotation of the pointer's element on its
// screen canvas: a turn about the screen's forward axis, 0 pointing right, -90 degrees pointing down.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace Source::UI::EnemyPointersUI {

class IPointerRotation {
public:
    virtual ~IPointerRotation() = default;
    virtual void RotateToDirection(glm::vec3 screenDirection) = 0;
};

// Always the same orientation, whatever the direction.
class FixedPointerRotation : public IPointerRotation {
public:
    FixedPointerRotation(engine::Transform& transform, glm::quat quaternion)
        : _transform(transform), _quaternion(quaternion) {}
    void RotateToDirection(glm::vec3 screenDirection) override;

private:
    engine::Transform& _transform;
    glm::quat _quaternion;
};

// Along the direction: the signed angle from the screen's right axis to it.
class PointerDirectRotation : public IPointerRotation {
public:
    explicit PointerDirectRotation(engine::Transform& transform) : _transform(transform) {}
    void RotateToDirection(glm::vec3 screenDirection) override;

private:
    engine::Transform& _transform;
};

// Between two rotations at the blend (0: the first, 1: the second), by spherical interpolation.
// The rotations belong to whoever made the blend and must outlive it.
class BlendRotation : public IPointerRotation {
public:
    BlendRotation(engine::Transform& transform, IPointerRotation& first, IPointerRotation& second)
        : _transform(transform), _firstRotation(first), _secondRotation(second) {}
    void RotateToDirection(glm::vec3 screenDirection) override;
    float BlendValue() const { return _blendValue; }
    void SetBlendValue(float value);

private:
    engine::Transform& _transform;
    IPointerRotation& _firstRotation;
    IPointerRotation& _secondRotation;
    float _blendValue = 0.f;
};

} // namespace Source::UI::EnemyPointersUI
