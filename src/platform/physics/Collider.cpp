#include "platform/physics/Collider.h"

#include "platform/data/Fields.h"

#include "platform/physics/BulletProxies.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
// Per world: ids are never reused within it, so a pair key outlives no collider, and colliders of
// two worlds never meet.
struct ColliderIds {
    uint32_t next = 1;
};
} // namespace

Collider::Collider() = default;

uint32_t Collider::NextId() const { return scene().context().Get<ColliderIds>().next++; }

Collider::~Collider() {
    // A scene torn down without hooks (end of the run) still must not leave the world a dangling
    // pointer.
    if (_world) _world->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world) _world->Rehome(*this);
}

void Collider::ShapeChanged() {
    ++_shapeRevision;
    if (_proxy) _proxy->TransformTouched();
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::OnEnable() {
    id(); // numbered in the order colliders first come alive, as level data lists them
    if (PhysicsWorld* world = PhysicsWorld::Of(scene())) world->Register(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Collider::OnDestroy() {
    if (_world) _world->Unregister(*this);
}

} // namespace engine

namespace engine {
void Collider::Reflect(Fields& f) {
    f("_center", _center);
    f("_isTrigger", _isTrigger);
}
} // namespace engine
