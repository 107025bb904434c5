#pragma once
// A simulated body on a scene object. It owns the solid colliders on its own object (a compound
// when there are several); triggers and colliders on child objects stay bodiless and follow their
// transforms. Colliders on children do not join the parent's body.
//
// Dynamic (the default): moved by gravity, velocity and contacts; its pose is written to the
// Transform after each fixed step. Moving the Transform from game code teleports it.
// Kinematic: moved only by its Transform (synced before each step); pushes dynamic bodies, is never
// pushed, and still triggers.
//
// Settings may be changed at any time, registered or not; they take effect at once (velocity) or on
// the next step (everything else). A resting body falls asleep after a moment and then reports a
// velocity of exactly zero.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Collider;
class Fields;
class PhysicsWorld;
struct BodyProxy;

enum class ForceMode : uint8_t {
    Force,          // mass * distance / s^2, spread over the next step
    Acceleration,   // distance / s^2, ignores mass
    Impulse,        // mass * distance / s, at once
    VelocityChange, // distance / s, at once, ignores mass
};

class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    bool isKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    // Kilograms, > 0 (smaller values are raised to 1e-4).
    float mass() const { return _mass; }
    void SetMass(float mass);

    // Rotation about each world axis is locked while its flag is set (a walking character freezes all
    // three and turns its Transform itself).
    bool freezeRotationX() const { return _freeze[0]; }
    bool freezeRotationY() const { return _freeze[1]; }
    bool freezeRotationZ() const { return _freeze[2]; }
    void SetFreezeRotation(bool x, bool y, bool z);

    // Whether it currently takes part in physics (enabled, active, and a world to register with).
    bool registered() const { return _world != nullptr; }
    // True while the body is asleep (at rest, not simulated until something touches or moves it).
    bool IsSleeping() const;
    void WakeUp();

    // The solid colliders this body owns, in the order they joined.
    const std::vector<Collider*>& colliders() const { return _colliders; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Reflect(Fields& f);

private:
    friend class PhysicsWorld;

    void ApplySettings();

    glm::vec3 _velocity{0.f}; // kept while unregistered, handed to the simulation on registration
    glm::vec3 _angularVelocity{0.f};
    float _mass = 1.f;
    bool _kinematic = false;
    bool _useGravity = true;
    bool _freeze[3] = {false, false, false};
    PhysicsWorld* _world = nullptr;
    std::vector<Collider*> _colliders; // mirrors the compound's children, index for index
    std::unique_ptr<BodyProxy> _proxy;
};

} // namespace engine
