#pragma once
// One off-screen pointer: turns toward the target as seen on screen from the player, then lets its
// movement place it. Plain object; the movement and rotation belong to whoever made it.

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace Source::UI::EnemyPointersUI {

class IPointerMovement;
class IPointerRotation;

class Pointer {
public:
    Pointer(IPointerMovement& pointerMovement, IPointerRotation& pointerRotation, const engine::Camera& camera)
        : _pointerMovement(pointerMovement), _pointerRotation(pointerRotation), _camera(camera) {}

    // Both points in world space. Returns what the movement returns.
    bool TryPoint(glm::vec3 pointFromPosition, glm::vec3 targetPosition);

    // A world point in screen pixels; a point behind the camera has both coordinates negated, so
    // that it lies on the side the player would turn to.
    static glm::vec3 ToScreen(const engine::Camera& camera, glm::vec3 world);

private:
    IPointerMovement& _pointerMovement;
    IPointerRotation& _pointerRotation;
    const engine::Camera& _camera;
};

} // namespace Source::UI::EnemyPointersUI
