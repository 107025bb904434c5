/*
 * Pairs the collider and body classes with fixed string names in the component registry passed in;
 * the asset registry parameter is unnamed because the function has no use for it.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

void RegisterPhysicsTypes(engine::ComponentRegistry& c, engine::AssetRegistry&) {
    using namespace engine;
    c.Register<Collider>("Collider");
    c.Register<BoxCollider>("BoxCollider");
    c.Register<SphereCollider>("SphereCollider");
    c.Register<CapsuleCollider>("CapsuleCollider");
    c.Register<RigidBody>("RigidBody");
}
