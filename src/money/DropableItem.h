#pragma once
// Something with a physics body that is thrown and left to fall: pushed with an instant change of
// velocity, it falls, and once it has come to rest (the body sleeps and reads a velocity of exactly
// zero) it turns kinematic and stays where it fell.

#include <glm/glm.hpp>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Collider;
class Fields;
class RigidBody;
} // namespace engine

class DropableItem : public engine::Component {
public:
    // Up, plus a random sideways throw of up to _horizontalForce.
    void Push();
    // `direction` is a change of velocity, applied at once.
    void Push(const glm::vec3& direction);
    // Out of physics for good: kinematic, no gravity, collider off.
    void DisableGravity();

    bool IsResting() const { return _resting; }
    engine::RigidBody* Body() const { return _rigidbody.Get(); }

    // Finds the body (and the collider, unless the data named one) on its own object.
    void OnWake() override;
    void Reflect(engine::Fields& f);

protected:
    float _horizontalForce = 50.f;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::RigidBody> _rigidbody;

private:
    engine::Routine SettleRoutine();

    engine::RoutineHandle _settling;
    bool _resting = false;
};
