/*
 * Throws a body and fixes it where it lands: Push adds velocity and starts SettleRoutine, which
 * waits for zero velocity and then makes the body kinematic. Push does nothing until OnWake has
 * found a body. DisableGravity cuts the cycle short by stopping that routine.
 */
#include "money/DropableItem.h"

#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Random.h"

void DropableItem::OnWake() {
    _rigidbody = GetComponent<engine::RigidBody>();
    if (!_collider) _collider = GetComponent<engine::Collider>();
}

void DropableItem::Push() {
    const glm::vec2 c = engine::Random::Shared().InsideUnitCircle();
    // Only the sideways part scales: with _horizontalForce 50, the circle point (0.6, 0) gives
    // (30, 1, 0).
    Push(glm::vec3(0.f, 1.f, 0.f) + glm::vec3(c.x * _horizontalForce, 0.f, c.y * _horizontalForce));
}

void DropableItem::Push(const glm::vec3& direction) {
    engine::RigidBody* body = _rigidbody.Get();
    if (!body) return;
    body->AddForce(direction, engine::ForceMode::VelocityChange);
    _resting = false;
    // Each push starts the wait afresh; an earlier routine could otherwise fix the body in the
    // middle of the new throw.
    StopRoutine(_settling);
    _settling = StartRoutine(SettleRoutine());
}

engine::Routine DropableItem::SettleRoutine() {
    // The first second covers the throw's apex, where the velocity may pass through zero.
    co_await engine::Seconds(1.f);
    co_await engine::Until([this] {
        const engine::RigidBody* body = _rigidbody.Get();
        // A body that is gone also ends the wait, which would otherwise never finish.
        return !body || body->velocity() == glm::vec3(0.f);
    });
    if (engine::RigidBody* body = _rigidbody.Get()) body->SetKinematic(true);
    _resting = true;
}

void DropableItem::DisableGravity() {
    StopRoutine(_settling);
    if (engine::RigidBody* body = _rigidbody.Get()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void DropableItem::Reflect(engine::Fields& f) {
    f("_horizontalForce", _horizontalForce);
    f("_collider", _collider);
}
