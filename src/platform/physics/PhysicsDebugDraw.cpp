// PhysicsWorld::DebugDraw: what the simulation sees, in world space, for the developer overlay.

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsDebugSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void PhysicsWorld::DebugDraw(PhysicsDebugSink& sink) const {
    namespace colours = PhysicsDebugColours;
    for (const Collider* c : _impl->colliders) {
        // Dereferenced unchecked: a collider in this list must own a proxy.
        const ColliderProxy& p = *c->_proxy;
        glm::vec4 colour = colours::kStatic;
        // The trigger test comes first, so a trigger on an object with a body still gets the
        // trigger colour.
        if (c->isTrigger()) {
            colour = colours::kTrigger;
        } else if (const RigidBody* b = c->_body) {
            // Kinematic is tested before sleeping, so a resting kinematic body is drawn as moving.
            colour = b->isKinematic()  ? colours::kMoving
                     : b->IsSleeping() ? colours::kSleeping
                                       : colours::kDynamic;
        } else if (p.motion == Motion::Moving) {
            colour = colours::kMoving;
        }
        // Drawn from the Transform as it is now, which is what the next step will use.
        const Transform& t = c->transform();
        const glm::quat rotation = t.rotation();
        const ScaledShape s = Scale(c->shape(), t.lossyScale());
        // The offset is already scaled, so only the rotation is left to apply.
        const glm::vec3 center = t.position() + rotation * s.offset;
        switch (s.kind) {
        case ColliderShape::Kind::Box:
            sink.DrawBox(center, s.halfExtents, rotation, colour);
            break;
        case ColliderShape::Kind::Sphere:
            sink.DrawSphere(center, s.radius, colour);
            break;
        case ColliderShape::Kind::Capsule: {
            glm::vec3 axis(0.f);
            // Built along the local axis, then rotated: axis 1 with half segment 0.5 and no
            // rotation puts the cap centres 0.5 above and below the centre.
            axis[s.axis] = s.halfSegment;
            const glm::vec3 half = rotation * axis;
            sink.DrawCapsule(center - half, center + half, s.radius, colour);
            break;
        }
        }
    }
    for (const RigidBody* b : _impl->bodies) {
        // Only awake simulated bodies get a velocity line.
        if (b->isKinematic() || b->IsSleeping()) continue;
        const glm::vec3 from = b->transform().position();
        // The line is as long as the velocity itself: (3, 0, 0) ends three units along x from the
        // object's position.
        sink.DrawLine(from, from + b->velocity(), colours::kVelocity);
    }
}

} // namespace engine
