#pragma once
// Keeps the camera rig at a fixed offset from the player: no smoothing and no turning, so the
// view never lags behind the stick and the level always reads from the same angle.
// Runs late in the frame, after the physics step and the updates have moved the target.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
}

class CameraFollow : public engine::Component {
public:
    void OnLateTick(float dt) override;

    // Snaps to the target now. The loader and the developer panel call it after changing the
    // settings, so the first frame already shows the player (the game's editor did the same).
    void Apply();

    void Configure(engine::SceneObject* target, const glm::vec3& offset);

    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::SceneObject> _target;
    glm::vec3 _offset{0.f};
};
