// PhysicsWorld's contact query: the solid contacts the last step left in Bullet's manifolds.

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"

namespace engine {
namespace {

// Bullet keeps a manifold point until it drifts this far apart; beyond a hair's breadth the body no
// longer leans on that surface.
constexpr float kTouching = 0.01f;

const Collider* Solid(const btCollisionObject& o, int childIndex) {
    if (o.getUserIndex3() == int(Owner::Collider)) return static_cast<const ColliderProxy*>(o.getUserPointer())->owner;
    const RigidBody& b = *static_cast<const BodyProxy*>(o.getUserPointer())->owner;
    const auto& list = b.colliders();
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < list.size()) return list[childIndex];
    return list.empty() ? nullptr : list.front();
}

} // namespace

int PhysicsWorld::SolidContacts(const RigidBody& body, SolidContact* out, int capacity) const {
    if (body._world != this || !body._proxy || capacity <= 0) return 0;
    const btCollisionObject* self = &body._proxy->body;
    const btCollisionDispatcher& dispatcher = _impl->dispatcher;
    int n = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds && n < capacity; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m.getBody0();
        const btCollisionObject* o1 = m.getBody1();
        if (o0 != self && o1 != self) continue;
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue; // triggers block nothing
        const bool first = o0 == self;
        const btCollisionObject& other = first ? *o1 : *o0;
        for (int k = 0; k < m.getNumContacts() && n < capacity; ++k) {
            const btManifoldPoint& pt = m.getContactPoint(k);
            if (pt.getDistance() > kTouching) continue;
            // Bullet's normal points from body1 toward body0.
            const glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
            out[n].normal = first ? normal : -normal;
            out[n].distance = pt.getDistance();
            out[n].other = Solid(other, first ? pt.m_index1 : pt.m_index0);
            ++n;
        }
    }
    return n;
}

} // namespace engine
