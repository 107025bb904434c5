#pragma once
// Billboards a world-space sign (a counter, an icon) so it always faces the screen. With _xRotate
// off the sign keeps upright: only its turn about y follows the camera, not the camera's downward
// tilt.
//
// The turn depends only on the camera's world rotation and the sign's parent's; while neither has
// changed and nobody else turned the sign, the last turn still holds and is not worked out again
// (most signs stand still under a camera that only slides along with the player).

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
}

class FaceToCamera : public engine::Component {
public:
    // Remembers the main camera.
    void OnWake() override;
    void OnTick(float dt) override;

    // Set-up from code (level data sets the same field).
    void Configure(bool xRotate) { _xRotate = xRotate; }

    void Reflect(engine::Fields& f);

private:
    bool _xRotate = true;
    engine::Ref<engine::SceneObject> _camera;
    glm::vec3 _rotation{0.f}; // Euler degrees, reused every frame
    // What the last turn was made from, and the local rotation it left.
    bool _turned = false;
    glm::quat _cameraRotation{1.f, 0.f, 0.f, 0.f};
    glm::quat _parentRotation{1.f, 0.f, 0.f, 0.f};
    glm::quat _leftRotation{1.f, 0.f, 0.f, 0.f};
    uint32_t _leftRevision = 0; // the sign's world revision after the last turn or look
};
