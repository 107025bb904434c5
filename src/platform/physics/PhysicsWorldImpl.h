#pragma once
// Private to the physics library: the Bullet world behind PhysicsWorld.

#include <vector>

#include "platform/physics/BulletProxies.h"
#include "platform/physics/OverlapTracker.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class SceneObject;

// Bullet skips pairs of static and kinematic objects (and of two sleeping ones) before the
// narrowphase. A trigger must still see them, since bodiless colliders moved by navigation are
// kinematic-like and zones are static; so every pair with a no-response object goes through.
class TriggerAwareDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->hasContactResponse() || !b->hasContactResponse()) return true;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Which pairs the broadphase keeps: layers that meet, not both static, at least one simulated
// unless one is a trigger, and not parts of one unit (a body and the colliders on its object and
// below it never meet each other).
class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    // The body object a collider moves with (nearest object up the hierarchy with a RigidBody), or
    // its own object when there is none.
    static const SceneObject* UnitOf(const btCollisionObject& o);
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    TriggerAwareDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;

    std::vector<Collider*> colliders; // registered, any order (swap-removed)
    std::vector<RigidBody*> bodies;
    OverlapTracker overlaps;
    uint64_t layersRevision = 0;
};

} // namespace engine
