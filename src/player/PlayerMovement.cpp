#include "player/PlayerMovement.h"

#include "platform/data/Fields.h"
#include "platform/physics/RigidBody.h"
#include "player/DoctorAnimation.h"

void PlayerMovement::OnWake() { _rigidbody = GetComponent<engine::RigidBody>(); }

void PlayerMovement::Move(const glm::vec3& direction) {
    const float deflection = glm::length(direction);
    // LookAt of the model's own position would have no forward to turn to.
    if (_playerModel && deflection > 0.f) {
        engine::Transform& model = _playerModel->transform();
        model.LookAt(model.position() + direction);
    }
    if (_rigidbody) _rigidbody->SetVelocity(direction * _speed * _speedRate * _flySpeedRate);
    if (_animation) _animation->SetSpeed(deflection);
    _isMoving = true;
}

void PlayerMovement::Stop() {
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.f));
    if (_animation) _animation->SetSpeed(0.f);
    _isMoving = false;
}

void PlayerMovement::Configure(DoctorAnimation* animation, engine::SceneObject* playerModel, float speed) {
    _animation = animation;
    _playerModel = playerModel;
    _speed = speed;
}

void PlayerMovement::Reflect(engine::Fields& f) {
    f("_animation", _animation);
    f("_playerModel", _playerModel);
    f("_speed", _speed);
    f("_speedRate", _speedRate);
    f("_flySpeedRate", _flySpeedRate);
}
