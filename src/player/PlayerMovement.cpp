#include "player/PlayerMovement.h"

#include <array>
#include <cmath>

#include "platform/data/Fields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "player/DoctorAnimation.h"

namespace {

constexpr int kMaxContacts = 16;
// Contacts whose normal is steeper than this are floor or ceiling, not wall.
constexpr float kWallNormalY = 0.7f;

// Takes out of `walk` (horizontal) the part that pushes into the walls touched. Two passes settle a
// corner; if the walk still points into a wall after them it is boxed in and stops.
glm::vec3 SlideAlongWalls(glm::vec3 walk, const engine::SolidContact* contacts, int count) {
    const auto into = [&](int i, glm::vec3& normal) {
        normal = contacts[i].normal;
        if (std::abs(normal.y) > kWallNormalY) return false;
        normal.y = 0.f;
        const float length = glm::length(normal);
        if (length < 1e-4f) return false;
        normal /= length;
        return glm::dot(walk, normal) < 0.f;
    };
    glm::vec3 normal;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i)
            if (into(i, normal)) walk -= glm::dot(walk, normal) * normal;
    for (int i = 0; i < count; ++i)
        if (into(i, normal) && glm::dot(walk, normal) < -1e-4f) return glm::vec3(0.f);
    return walk;
}

} // namespace

void PlayerMovement::OnWake() { _rigidbody = GetComponent<engine::RigidBody>(); }

void PlayerMovement::OnPhysicsTick(float dt) {
    engine::RigidBody* body = _rigidbody.Get();
    if (!_isMoving || !body || body->isKinematic()) return;
    glm::vec3 walk = _walk;
    if (const engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        std::array<engine::SolidContact, kMaxContacts> contacts;
        walk = SlideAlongWalls(walk, contacts.data(), physics->SolidContacts(*body, contacts.data(), kMaxContacts));
    }
    const float step = glm::length(walk) * dt;
    if (step > kMaxStepDistance) walk *= kMaxStepDistance / step;
    walk.y = body->velocity().y; // gravity keeps its say
    body->SetVelocity(walk);
}

void PlayerMovement::Move(const glm::vec3& direction) {
    const float deflection = glm::length(direction);
    // LookAt of the model's own position would have no forward to turn to.
    if (_playerModel && deflection > 0.f) {
        engine::Transform& model = _playerModel->transform();
        model.LookAt(model.position() + direction);
    }
    _walk = direction * _speed * _speedRate * _flySpeedRate;
    _walk.y = 0.f;
    if (_rigidbody) _rigidbody->SetVelocity(_walk);
    if (_animation) _animation->SetSpeed(deflection);
    _isMoving = true;
}

void PlayerMovement::Stop() {
    _walk = glm::vec3(0.f);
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
