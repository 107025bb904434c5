#pragma once
// Walks the player: turns the model toward the way of travel and sets the body's velocity, so the
// physics step moves it and walls stop it (the transform is never moved directly).
//
// Speed = stick deflection x _speed x _speedRate (the speed upgrade) x _flySpeedRate. The upgrade's
// presenter pushes its value through OnModificationUpdate whenever it changes.
// Buy zones read IsMoving: they take money only from a player standing still.
//
// Walls: before every physics step the walk is re-applied with its part into any wall the body
// touches taken out, so the player slides along a wall at the full speed of the stick's share along
// it (pushed into the wall, contact friction would eat half of that), and nothing of the walk is
// spent pressing into the wall, which is what sank the player at high time scales. One step never
// moves the body further than kMaxStepDistance, whatever the speed upgrade.

#include <glm/glm.hpp>

#include "core/IModificationListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class DoctorAnimation;

namespace engine {
class Fields;
class RigidBody;
} // namespace engine

class PlayerMovement : public engine::Component, public Kestrum::Model::IModificationListener<float> {
public:
    // `direction`: on the ground (y 0), length 0..1 - the stick's deflection, which scales the speed
    // and the run animation alike.
    void Move(const glm::vec3& direction);
    void Stop();
    bool IsMoving() const { return _isMoving; }

    void OnModificationUpdate(float value) override { _speedRate = value; }
    float SpeedRate() const { return _speedRate; }
    float Speed() const { return _speed; }

    // Never more than this per physics step: well under the capsule's radius, so no wall is skipped.
    static constexpr float kMaxStepDistance = 0.3f;

    void OnWake() override;
    void OnPhysicsTick(float dt) override;

    // Set-up from code (level data sets the same fields).
    void Configure(DoctorAnimation* animation, engine::SceneObject* playerModel, float speed);

    void Reflect(engine::Fields& f);

private:
    engine::Ref<DoctorAnimation> _animation;
    engine::Ref<engine::SceneObject> _playerModel;
    float _speed = 5.f;         // world units per second at full stick
    engine::Ref<engine::RigidBody> _rigidbody; // the one on this object, found at wake
    float _speedRate = 1.f;
    float _flySpeedRate = 1.f;
    bool _isMoving = false;
    glm::vec3 _walk{0.f}; // the velocity Move asked for
};
