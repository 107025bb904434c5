#pragma once
// A collision volume on a scene object. Solid colliders block rigid bodies; trigger colliders only
// report overlaps (see PhysicsWorld for the report rules).
//
// A collider takes part in physics while it is enabled and its object is active: it registers with
// its scene's PhysicsWorld in OnEnable and leaves in OnDisable, so disabling, deactivating or
// destroying it ends its contacts silently. Its layer is its object's layer. Its size is given in
// the object's local frame and follows the object's lossy scale.
//
// Where it lives in the simulation: a solid collider on an object with an enabled RigidBody is part
// of that body; any other collider is bodiless: static while its transform stays put, and moved
// with its transform (kinematic-like, still reporting) once the transform moves.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Fields;
class OverlapTracker;
class PhysicsWorld;
class RigidBody;
struct ColliderProxy;

// A collider's shape in its object's local frame, before scale.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.f};
    glm::vec3 size{1.f}; // box: full edge lengths
    float radius = 0.5f; // sphere, capsule
    float height = 2.f;  // capsule: end to end, caps included; never less than 2 * radius
    int axis = 1;        // capsule: 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    // A trigger reports overlaps and blocks nothing.
    void SetTrigger(bool trigger);

    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The body this collider is part of, or nullptr (bodiless).
    RigidBody* attachedRigidbody() const { return _body; }
    // Whether it currently takes part in physics (enabled, active, and a world to register with).
    bool registered() const { return _world != nullptr; }
    // Stable for the collider's life and never reused within its world: orders reports
    // deterministically. Numbered per world on first use, so a second game in the process numbers
    // (and so orders) its colliders as the first one did.
    uint32_t id() const {
        if (_id == 0) _id = NextId();
        return _id;
    }

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Reflect(Fields& f);

protected:
    // Dimension setters call this so the simulation rebuilds the shape on the next step.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class OverlapTracker;

    glm::vec3 _center{0.f};
    bool _isTrigger = false;
    uint32_t NextId() const;

    mutable uint32_t _id = 0;
    uint32_t _shapeRevision = 1;
    // Bookkeeping owned by the physics world.
    PhysicsWorld* _world = nullptr;
    RigidBody* _body = nullptr;
    uint32_t _registration = 0; // bumped at each registration; reports from an older one are dropped
    std::unique_ptr<ColliderProxy> _proxy;
};

} // namespace engine
