/*
 * Holds a body's settings and velocities both in and out of a physics world. While _world is set,
 * velocities are read from the Bullet body in _proxy, otherwise from the component's own fields.
 * Other settings are stored here first and then passed on through ApplySettings. Enabling
 * registers the body with the scene's world; disabling, destroying and destructing unregister it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/data/Fields.h"

#include <algorithm>

#include "platform/physics/BulletProxies.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    if (_world) _world->Unregister(*this);
}

glm::vec3 RigidBody::velocity() const {
    return _world ? ToGlm(_proxy->body.getLinearVelocity()) : _velocity;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    // Written in both cases, but once registered the getter asks Bullet instead, because the
    // simulation changes the velocity there.
    _velocity = velocity;
    if (!_world) return;
    _proxy->body.setLinearVelocity(ToBt(velocity));
    // Bullet does not wake a body for a new velocity; a sleeping one would ignore it.
    if (!_kinematic) _proxy->body.activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    return _world ? ToGlm(_proxy->body.getAngularVelocity()) : _angularVelocity;
}

void RigidBody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (!_world) return;
    _proxy->body.setAngularVelocity(ToBt(radiansPerSecond));
    if (!_kinematic) _proxy->body.activate(true);
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Nothing pushes a kinematic body.
    if (_kinematic) return;
    switch (mode) {
    case ForceMode::VelocityChange:
        SetVelocity(velocity() + force);
        return;
    case ForceMode::Impulse:
        // An impulse of 10 on a mass of 2 adds 5 to the velocity. Going through SetVelocity makes
        // this work unregistered too.
        SetVelocity(velocity() + force / _mass);
        return;
    case ForceMode::Force:
    case ForceMode::Acceleration:
        // Bullet integrates and clears accumulated forces each step; unregistered, there is no step.
        if (!_world) return;
        // Bullet divides by mass when it integrates, so an acceleration is multiplied by it first:
        // 3 on a mass of 2 goes in as a force of 6.
        _proxy->body.applyCentralForce(ToBt(mode == ForceMode::Force ? force : force * _mass));
        _proxy->body.activate(true);
        return;
    }
}

void RigidBody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    // _kinematic is already false here, so SetVelocity also wakes the body.
    if (!_kinematic) SetVelocity(glm::vec3(0.f));
    ApplySettings();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    ApplySettings();
}

void RigidBody::SetMass(float mass) {
    // Keeps the mass above zero, since AddForce divides by it and Bullet takes a mass of zero to
    // mean a static body.
    _mass = std::max(mass, 1e-4f);
    ApplySettings();
}

void RigidBody::SetFreezeRotation(bool x, bool y, bool z) {
    _freeze[0] = x;
    _freeze[1] = y;
    _freeze[2] = z;
    ApplySettings();
}

bool RigidBody::IsSleeping() const {
    return _world && _proxy->body.getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (_world && !_kinematic) _proxy->body.activate(true);
}

// Unregistered, the new values just stay in the fields.
void RigidBody::ApplySettings() {
    if (_world) _world->Rehome(*this);
}

void RigidBody::OnEnable() {
    // Without a world the body stays unregistered, which is why the other methods test _world
    // first.
    if (PhysicsWorld* world = PhysicsWorld::Of(scene())) world->Register(*this);
}

void RigidBody::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void RigidBody::OnDestroy() {
    if (_world) _world->Unregister(*this);
}

} // namespace engine

namespace engine {
// The freeze flags are one array in memory but three separate names in data. Velocities are not
// listed.
void RigidBody::Reflect(Fields& f) {
    f("_mass", _mass);
    f("_isKinematic", _kinematic);
    f("_useGravity", _useGravity);
    f("_freezeRotationX", _freeze[0]);
    f("_freezeRotationY", _freeze[1]);
    f("_freezeRotationZ", _freeze[2]);
}
} // namespace engine
