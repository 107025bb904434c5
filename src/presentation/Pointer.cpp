/*
 * Projects the two world points to screen pixels, turns the arrow by the difference between them,
 * then has the movement place it.
 */
#include "presentation/Pointer.h"

#include "platform/camera/Camera.h"
#include "presentation/PointerMovement.h"
#include "presentation/PointerRotation.h"

namespace Source::UI::EnemyPointersUI {

glm::vec3 Pointer::ToScreen(const engine::Camera& camera, glm::vec3 world) {
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z < 0.f) {
        screen.x = -screen.x;
        screen.y = -screen.y;
    }
    return screen;
}

bool Pointer::TryPoint(glm::vec3 pointFromPosition, glm::vec3 targetPosition) {
    const glm::vec3 from = ToScreen(_camera, pointFromPosition);
    const glm::vec3 target = ToScreen(_camera, targetPosition);
    // A target at (500, 300) seen from (200, 100) gives the direction (300, 200) in x and y.
    _pointerRotation.RotateToDirection(target - from);
    return _pointerMovement.TryMove(target, from);
}

} // namespace Source::UI::EnemyPointersUI
