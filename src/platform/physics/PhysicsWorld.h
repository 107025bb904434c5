#pragma once
// The physics simulation (Bullet) as a frame system. Each fixed step:
//   1. sync: kinematic bodies and bodiless colliders take their poses from their Transforms (a
//      bodiless collider that moves becomes kinematic-like for good), dynamic bodies moved by game
//      code are teleported, layer and shape changes are picked up;
//   2. Bullet steps once by exactly the fixed step;
//   3. dynamic bodies that moved write their poses back to their Transforms;
//   4. overlap reports are dispatched.
//
// Overlap reports. A pair of registered colliders whose layers meet (PhysicsLayers) and at least
// one of which is a trigger reports OnOverlapBegin(other) on the first step they overlap,
// OnOverlapStay(other) on each later step, OnOverlapEnd(other) on the first step they no longer do,
// to every enabled component (started or not) of both objects, first the object of the collider
// created first. Within a step all ends go first, then begins, then stays. A collider that leaves
// the simulation (disabled, its object deactivated or destroyed) ends its pairs silently. Reports
// are dispatched from a snapshot after the step, so a handler may disable or destroy anything; a
// report whose collider has left meanwhile is dropped. Colliders that never move report too: a
// collider made or enabled inside a trigger, or a trigger made around it, begins on its first step.
// Whether a trigger pair touches is decided at the poses the step ended with (exact box, sphere and
// capsule tests, touching counts); Bullet finds the candidate pairs and handles solid contacts.
//
// Performance rules: a steady step allocates nothing; sync is O(registered colliders + bodies);
// registering or leaving is O(current pairs).

#include <memory>

#include <glm/glm.hpp>

#include "platform/base/WorldContext.h"
#include "platform/time/FrameSystem.h"

namespace engine {

class Collider;
class PhysicsDebugSink;
class RigidBody;
class Scene;

// What the last fixed step did and where its time went (seconds of wall time).
struct PhysicsStepStats {
    double syncSeconds = 0;      // ours: Transforms into Bullet
    double simulateSeconds = 0;  // Bullet's stepSimulation
    double writeBackSeconds = 0; // ours: dynamic poses into Transforms
    double overlapSeconds = 0;   // ours: contact manifolds into the pair set and its reports
    double dispatchSeconds = 0;  // ours plus the game's handlers: delivering the reports
    int colliders = 0;
    int bodies = 0;
    int overlaps = 0; // trigger pairs overlapping after the step
    int begins = 0;
    int stays = 0;
    int ends = 0;
};

// One point where a body touches a solid collider, as the last step left it.
struct SolidContact {
    glm::vec3 normal{0.f};  // unit, from the other collider toward the body
    float distance = 0.f;   // below 0: how deep the body is in
    const Collider* other = nullptr;
};

class PhysicsWorld : public FrameSystem {
public:
    // Becomes the physics of `scene`'s world and adopts every collider and body already enabled in it.
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's physics.
    static PhysicsWorld* Current() { return WorldContext::Current().Installed<PhysicsWorld>(); }
    static void SetCurrent(PhysicsWorld* world) { WorldContext::Current().Install(world); }
    // The physics colliders and bodies of `scene` register with when they are enabled.
    static PhysicsWorld* Of(const Scene& scene);

    void FixedStep(float dt) override;

    // Metres per second squared; (0, -9.81, 0) by default.
    glm::vec3 gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    // Whether the two colliders are an overlapping trigger pair after the last step.
    bool IsOverlapping(const Collider& a, const Collider& b) const;

    // The points where `body` touches solid colliders after the last step (up to `capacity`, deepest
    // first is not promised); the count written. O(contact manifolds); allocates nothing. Character
    // movement reads it to slide along walls instead of pushing into them.
    int SolidContacts(const RigidBody& body, SolidContact* out, int capacity) const;

    // Describes every registered collider's shape (triggers in their own colour) and the velocity of
    // every awake dynamic body.
    void DebugDraw(PhysicsDebugSink& sink) const;

    const PhysicsStepStats& lastStep() const { return _stats; }

private:
    friend class Collider;
    friend class RigidBody;
    struct Impl;

    // Called by the components.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Rehome(Collider& c); // trigger flag changed
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    void Rehome(RigidBody& b); // kinematic, gravity, mass or freeze changed

    void PlaceCollider(Collider& c);
    void UnplaceCollider(Collider& c);
    void AttachToBody(Collider& c, RigidBody& b);
    void DetachFromBody(Collider& c);
    void RefreshBodyShape(RigidBody& b);
    void AddBodyObject(RigidBody& b);
    void RemoveBodyObject(RigidBody& b);
    void AddColliderObject(Collider& c);
    void RemoveColliderObject(Collider& c);
    void ConfigureBody(RigidBody& b);
    bool RebuildShape(Collider& c, const glm::vec3& scale);
    void SyncCollider(Collider& c); // a bodiless collider whose pose, shape or layer changed
    void SyncBody(RigidBody& b);
    void WriteBack(RigidBody& b);
    void CollectOverlaps();
    void Dispatch();


    std::unique_ptr<Impl> _impl;
    glm::vec3 _gravity{0.f, -9.81f, 0.f};
    PhysicsStepStats _stats;
};

} // namespace engine
