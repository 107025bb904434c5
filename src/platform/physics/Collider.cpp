#include "platform/physics/Collider.h"

#include "platform/data/Fields.h"

#include "platform/physics/BulletProxies.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Main thread only, like every component; ids are never reused, so a pair key outlives no collider.
uint32_t g_nextColliderId = 1;
} // namespace

Collider::Collider() : _id(g_nextColliderId++) {}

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

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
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
