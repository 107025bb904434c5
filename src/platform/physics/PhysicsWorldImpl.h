#pragma once
// Private to the physics library: the Bullet world behind PhysicsWorld.

#include <vector>

#include "platform/physics/BulletProxies.h"
#include "platform/physics/OverlapTracker.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Scene;
class SceneObject;

// Bullet's narrowphase runs for solid pairs only. Trigger pairs (at least one object without
// contact response) need only touching-or-not, which PhysicsWorld answers after the step with the
// exact tests of ShapeOverlap.h instead of Bullet's GJK and EPA; Bullet still finds the pairs.
class SolidPairsDispatcher : public btCollisionDispatcher {
public:
    explicit SolidPairsDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        setNearCallback(&SolidOnly);
    }

private:
    static void SolidOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (a->hasContactResponse() && b->hasContactResponse()) defaultNearCallback(pair, dispatcher, info);
    }
};

// Which pairs the broadphase keeps: layers that meet, at least one simulated unless one is a
// trigger (static triggers see static colliders), and not parts of one unit (a body and the colliders on its object and
// below it never meet each other).
class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    // The body object a collider moves with (nearest object up the hierarchy with a RigidBody), or
    // its own object when there is none.
    static const SceneObject* UnitOf(const btCollisionObject& o);
};

// What a trigger pair's slot in Bullet's pair array answered at the last step.
struct PairMemo {
    const btBroadphaseProxy* proxy0 = nullptr;
    const btBroadphaseProxy* proxy1 = nullptr;
    bool touching = false;
};

struct PhysicsWorld::Impl {
    Impl() {
        pairMemo.resize(OverlapTracker::kStartPairs);
        touched.reserve(OverlapTracker::kStartPairs);
    }

    btDefaultCollisionConfiguration config;
    SolidPairsDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;

    std::vector<Collider*> colliders; // registered, any order (swap-removed)
    // Registered colliders whose transform, layer or shape changed since the last step: the only
    // ones the step syncs. Each is listed once (ColliderProxy::queued).
    std::vector<Collider*> touched;
    std::vector<RigidBody*> bodies;
    OverlapTracker overlaps;
    std::vector<PairMemo> pairMemo; // by slot in Bullet's pair array; grows by doubling
    size_t pairMemoCount = 0;       // slots the last step wrote
    uint64_t layersRevision = 0;
    const Scene* scene = nullptr;
    uint32_t hearersRevision = 0; // the scene's overlap listeners when the pairs' sides were last asked
    uint64_t step = 0; // fixed steps taken; advanced after each step's overlaps
};

} // namespace engine
