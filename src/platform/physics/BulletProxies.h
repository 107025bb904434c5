#pragma once
// Private to the physics library: the Bullet objects behind Collider and RigidBody, kept out of the
// public headers so game code never compiles Bullet. Shapes are stored in place (a variant) so that
// rebuilding one after a size or scale change does not touch the heap.

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/Transform.h"

namespace engine {

class RigidBody;
class SceneObject;
class Transform;

// How a Bullet object moves; stored in its user index so the broadphase filter can read it.
enum class Motion : int {
    Static = 0,  // bodiless, never moved since it joined
    Moving = 1,  // kinematic body, or bodiless collider whose transform has moved
    Dynamic = 2, // simulated body
};

// What a Bullet object's user pointer points at; stored in its third user index.
enum class Owner : int { Collider = 0, Body = 1 };

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const glm::vec3& p, const glm::quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline btTransform Offset(const glm::vec3& offset) {
    return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

// A collider's shape in world units: its centre offset (object frame, scaled) and dimensions.
struct ScaledShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    glm::vec3 offset{0.f};
    glm::vec3 halfExtents{0.5f};
    float radius = 0.5f;
    float halfSegment = 0.f; // capsule: half the distance between the cap centres
    int axis = 1;
};
ScaledShape Scale(const ColliderShape& shape, const glm::vec3& lossyScale);
// The shape placed in the world, its centre at `centre` (for the trigger pairs' touching test).
WorldShape Place(const ScaledShape& shape, const btTransform& centre);

struct ShapeStorage {
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>
        shape;
    btCollisionShape* Build(const ScaledShape& s); // re-emplaces; returns the live shape
};

// Bullet objects point at these (user pointer), never at the components themselves.
struct ColliderProxy final : TransformWatcher {
    explicit ColliderProxy(Collider& c) : owner(&c) {}
    // Its transform or layer changed, or its shape: the next step looks at it.
    void TransformTouched() override {
        if (queued || !touched) return;
        queued = true;
        touched->push_back(owner);
    }
    Collider* owner;
    // While registered, the world's list of colliders to look at in the next step.
    std::vector<Collider*>* touched = nullptr;
    bool queued = false;
    btCollisionObject object; // used while bodiless
    ShapeStorage storage;
    btCollisionShape* shape = nullptr;
    ScaledShape scaled; // what `shape` was built from
    uint32_t builtRevision = 0;
    glm::vec3 builtScale{0.f};
    glm::vec3 offset{0.f}; // scaled centre, object frame
    // World pose of the object last handed to Bullet (bodiless only).
    glm::vec3 syncedPosition{0.f};
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    // The transform's world revision that gave syncedPosition and syncedRotation: while it holds,
    // the world pose has not changed and is not even read.
    uint32_t syncedRevision = 0;
    Motion motion = Motion::Static;
    // The step in which it last joined Bullet or moved: trigger pairs between objects unchanged
    // since the last step keep their last answer.
    uint64_t changedStep = 0;
    bool inWorld = false;
    int layer = 0;
    const SceneObject* unit = nullptr; // see LayerFilter::UnitOf
    size_t slot = 0;                   // index in the world's collider list
    int childIndex = -1;               // index in the owning body's compound
};

// A body with one collider uses that collider's shape directly, its centre of mass at the
// collider's centre (Bullet's compound adds a pass and an allocation to every pair it meets); with
// several it uses the compound, whose children mirror RigidBody::colliders() index for index.
struct BodyProxy {
    RigidBody* owner;
    btCompoundShape compound{false};
    btRigidBody body;
    btCollisionShape* shape = &compound; // what the body collides with now
    glm::vec3 offset{0.f};               // body frame origin in the object frame (scaled)
    // Local pose last written to the Transform; anything else there was set by game code (teleport).
    glm::vec3 writtenPosition{0.f};
    glm::quat writtenRotation{1.f, 0.f, 0.f, 0.f};
    uint64_t changedStep = 0; // as ColliderProxy's (kinematic moves, joins; dynamic bodies: see Still)
    bool inWorld = false;
    bool massDirty = true;
    bool awakeBeforeStep = false; // only bodies that were simulated write their pose back
    int layer = 0;
    size_t slot = 0;

    explicit BodyProxy(RigidBody& b)
        : owner(&b), body(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, &compound)) {}
};

} // namespace engine
