/*
 * Keeps Bullet's world in step with the colliders and bodies that register, and decides which
 * pairs its broadphase may keep. Each component owns a proxy holding its Bullet object and its
 * slot in the world's lists. A solid collider on an object with a registered body becomes part of
 * that body's shape; triggers and other colliders get a collision object of their own.
 * Registering, leaving and rehoming all move components between these two homes. User indices
 * written before an object is added carry motion, layer and owner kind to the filter.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Walks up from the object itself, so the nearest RigidBody wins: a trigger two levels below a
// body gets the body's object, but one under a nested body gets the nested one. With no body on
// the way up, the object is its own unit.
const SceneObject* UnitFor(const SceneObject& start) {
    for (const SceneObject* o = &start; o; o = o->parent())
        if (o->GetComponent<RigidBody>()) return o;
    return &start;
}

} // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Two solids of which neither is simulated cannot affect each other (what Bullet's own filter
    // groups would have dropped): agents' capsules against the floor, for one.
    if (a->getUserIndex() != int(Motion::Dynamic) && b->getUserIndex() != int(Motion::Dynamic) &&
        a->hasContactResponse() && b->hasContactResponse())
        return false;
    // Layers come from the user index copied when the object was configured, not from the scene
    // object, so a layer change has no effect here until that copy is renewed.
    if (!PhysicsLayers::Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
    return UnitOf(*a) != UnitOf(*b);
}

const SceneObject* LayerFilter::UnitOf(const btCollisionObject& o) {
    // The user pointer is untyped; the third user index is what tells which proxy type it points
    // to. The two must be set together, or the cast reads the wrong type.
    if (o.getUserIndex3() == int(Owner::Body))
        return &static_cast<const BodyProxy*>(o.getUserPointer())->owner->object();
    return static_cast<const ColliderProxy*>(o.getUserPointer())->unit;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : _impl(std::make_unique<Impl>()) {
    Impl& w = *_impl;
    w.scene = &scene;
    w.world.setGravity(ToBt(_gravity));
    // Static colliders never move and sleeping bodies do not either: only active objects need their
    // bounds recomputed each step (we refresh the others ourselves when they change).
    w.world.setForceUpdateAllAabbs(false);
    w.world.getPairCache()->setOverlapFilterCallback(&w.filter);
    w.layersRevision = PhysicsLayers::Revision();
    scene.context().Install(this);
    // Bodies first, so solid colliders join them instead of becoming static for a moment.
    for (RigidBody* b : scene.FindAllOfType<RigidBody>())
        if (b->enabled()) Register(*b);
    for (Collider* c : scene.FindAllOfType<Collider>())
        if (c->enabled()) Register(*c);
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) { return scene.context().Installed<PhysicsWorld>(); }

PhysicsWorld::~PhysicsWorld() {
    Impl& w = *_impl;
    // Each Unregister removes one entry, which ends the loop. Colliders go first so that they
    // detach from their bodies; otherwise unregistering a body would give each of its colliders a
    // new static object.
    while (!w.colliders.empty())
        Unregister(*w.colliders.back());
    while (!w.bodies.empty())
        Unregister(*w.bodies.back());
    WorldContext::Uninstall(this);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
    // Bodies ignore the world's own gravity, so each must be given the new value. This also wakes
    // the sleeping dynamic ones.
    for (RigidBody* b : _impl->bodies)
        ConfigureBody(*b);
}

bool PhysicsWorld::IsOverlapping(const Collider& a, const Collider& b) const {
    return _impl->overlaps.Contains(&a, &b);
}

// --- Registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    if (c._world) return;
    Impl& w = *_impl;
    // The proxy outlives Unregister, so a collider that is disabled and enabled again at the same
    // scale can reuse its built shape.
    if (!c._proxy) c._proxy = std::make_unique<ColliderProxy>(c);
    c._world = this;
    ++c._registration;
    c._proxy->slot = w.colliders.size();
    w.colliders.push_back(&c);
    PlaceCollider(c);
    // From here on the step looks at it only when it is touched; PlaceCollider has just read its
    // pose, so the next change is told.
    c._proxy->touched = &w.touched;
    c.transform().AddWatcher(*c._proxy);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._world != this) return;
    Impl& w = *_impl;
    UnplaceCollider(c);
    w.overlaps.Forget(&c);
    ColliderProxy& p = *c._proxy;
    c.transform().RemoveWatcher(p);
    // The step must not find a collider here that has left. The search through the list is only
    // paid when the flag says it is listed.
    if (p.queued) std::erase(w.touched, &c);
    p.queued = false;
    p.touched = nullptr;
    const size_t slot = c._proxy->slot;
    // The last collider fills the hole and learns its new slot, so leaving needs no search. When
    // the leaving collider is itself last, this changes nothing.
    w.colliders[slot] = w.colliders.back();
    w.colliders[slot]->_proxy->slot = slot;
    w.colliders.pop_back();
    c._world = nullptr;
}

void PhysicsWorld::Rehome(Collider& c) {
    if (c._world != this) return;
    UnplaceCollider(c);
    PlaceCollider(c);
}

// Only a body on the very same object takes the collider in, and only once registered here. A
// solid collider on a child object stays separate, though the filter still counts it as part of
// the body's unit.
void PhysicsWorld::PlaceCollider(Collider& c) {
    if (!c.isTrigger())
        for (const auto& comp : c.object().components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->_world == this) {
                AttachToBody(c, *b);
                return;
            }
    AddColliderObject(c);
}

void PhysicsWorld::UnplaceCollider(Collider& c) {
    // Goes by where the collider is now, not by its trigger flag, which may already hold the new
    // value when Rehome calls.
    if (c._body)
        DetachFromBody(c);
    else
        RemoveColliderObject(c);
}

void PhysicsWorld::Register(RigidBody& b) {
    if (b._world) return;
    Impl& w = *_impl;
    if (!b._proxy) b._proxy = std::make_unique<BodyProxy>(b);
    b._world = this;
    b._proxy->slot = w.bodies.size();
    w.bodies.push_back(&b);
    btRigidBody& r = b._proxy->body;
    // Solid colliders already on the object leave their static objects and join the body.
    for (const auto& comp : b.object().components())
        if (auto* c = dynamic_cast<Collider*>(comp.get());
            c && c->_world == this && !c->isTrigger() && !c->_body) {
            RemoveColliderObject(*c);
            AttachToBody(*c, b);
        }
    const Transform& t = b.transform();
    // The body's frame sits at the shape's offset, not at the object's origin: an unrotated object
    // at (0,5,0) with offset (1,0,0) puts it at (1,5,0). The offset is final only once the
    // colliders above have joined.
    r.setWorldTransform(Pose(t.position(), t.rotation()) * Offset(b._proxy->offset));
    r.setInterpolationWorldTransform(r.getWorldTransform());
    b._proxy->writtenPosition = t.localPosition();
    b._proxy->writtenRotation = t.localRotation();
    ConfigureBody(b);
    r.setLinearVelocity(ToBt(b._velocity));
    r.setAngularVelocity(ToBt(b._angularVelocity));
    AddBodyObject(b);
}

void PhysicsWorld::Unregister(RigidBody& b) {
    if (b._world != this) return;
    Impl& w = *_impl;
    // Velocities are kept on the component so that a later Register can restore them.
    b._velocity = ToGlm(b._proxy->body.getLinearVelocity());
    b._angularVelocity = ToGlm(b._proxy->body.getAngularVelocity());
    // Out of the world first: each detach below refreshes the shape, which would otherwise take
    // the body out and add it again.
    RemoveBodyObject(b);
    while (!b._colliders.empty()) {
        Collider& c = *b._colliders.back();
        DetachFromBody(c);
        AddColliderObject(c);
    }
    const size_t slot = b._proxy->slot;
    w.bodies[slot] = w.bodies.back();
    w.bodies[slot]->_proxy->slot = slot;
    w.bodies.pop_back();
    b._world = nullptr;
}

void PhysicsWorld::Rehome(RigidBody& b) {
    if (b._world != this) return;
    // Bullet sorts a body as static or not when it is added, and pairs pass the filter as they
    // form, so changed flags need a fresh entry.
    RemoveBodyObject(b);
    ConfigureBody(b);
    AddBodyObject(b);
}

// --- Bullet objects -----------------------------------------------------------------------------

bool PhysicsWorld::RebuildShape(Collider& c, const glm::vec3& scale) {
    ColliderProxy& p = *c._proxy;
    if (p.shape && p.builtRevision == c._shapeRevision && p.builtScale == scale) return false;
    const ScaledShape s = Scale(c.shape(), scale);
    p.shape = p.storage.Build(s);
    p.offset = s.offset;
    p.scaled = s;
    p.builtRevision = c._shapeRevision;
    p.builtScale = scale;
    return true;
}

void PhysicsWorld::AddColliderObject(Collider& c) {
    ColliderProxy& p = *c._proxy;
    const Transform& t = c.transform();
    p.syncedPosition = t.position();
    p.syncedRotation = t.rotation();
    p.syncedRevision = t.worldRevision();
    RebuildShape(c, t.lossyScale());
    btCollisionObject& o = p.object;
    o.setCollisionShape(p.shape);
    o.setWorldTransform(Pose(p.syncedPosition, p.syncedRotation) * Offset(p.offset));
    int flags = p.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
    // This flag is what makes hasContactResponse false, by which the filter and the dispatcher
    // recognise a trigger.
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // A sleeping static object is skipped by Bullet's per-step bounds update; a moving one must
    // never fall asleep.
    o.forceActivationState(p.motion == Motion::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    // Layer, unit and user indices must be in place before the object is added, since adding it
    // can already make the filter ask for them.
    p.layer = c.object().layer();
    p.unit = UnitFor(c.object());
    o.setUserPointer(&p);
    o.setUserIndex(int(p.motion));
    o.setUserIndex2(p.layer);
    o.setUserIndex3(int(Owner::Collider));
    _impl->world.addCollisionObject(&o);
    p.inWorld = true;
    p.changedStep = _impl->step;
}

void PhysicsWorld::RemoveColliderObject(Collider& c) {
    ColliderProxy& p = *c._proxy;
    if (!p.inWorld) return;
    _impl->world.removeCollisionObject(&p.object);
    p.inWorld = false;
}

void PhysicsWorld::AttachToBody(Collider& c, RigidBody& b) {
    ColliderProxy& p = *c._proxy;
    BodyProxy& bp = *b._proxy;
    RebuildShape(c, b.transform().lossyScale());
    // The collider list and the compound's children share their indices, so both must grow
    // together.
    p.childIndex = static_cast<int>(b._colliders.size());
    b._colliders.push_back(&c);
    c._body = &b;
    // The collider shares the body's object, so its offset alone places it. The compound is kept
    // complete even while a lone collider's shape is used directly.
    bp.compound.addChildShape(Offset(p.offset), p.shape);
    RefreshBodyShape(b);
}

void PhysicsWorld::DetachFromBody(Collider& c) {
    RigidBody& b = *c._body;
    BodyProxy& bp = *b._proxy;
    const int index = c._proxy->childIndex;
    // Bullet moves the last child into the freed slot; the collider list mirrors it.
    bp.compound.removeChildShapeByIndex(index);
    // Removing a child by index does not shrink the compound's bounds.
    bp.compound.recalculateLocalAabb();
    // With A, B, C and A leaving, C takes index 0 and the list becomes C, B. The leaver's own
    // index is reset only afterwards, because it may be the last one.
    b._colliders[index] = b._colliders.back();
    b._colliders[index]->_proxy->childIndex = index;
    b._colliders.pop_back();
    c._body = nullptr;
    c._proxy->childIndex = -1;
    RefreshBodyShape(b);
}

void PhysicsWorld::RefreshBodyShape(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    btRigidBody& r = bp.body;
    // One collider lends its shape directly; none or several use the compound with no offset.
    // Going from one to two therefore swaps the shape, while going from two to three returns early
    // below.
    const bool single = b._colliders.size() == 1;
    btCollisionShape* shape = single ? b._colliders.front()->_proxy->shape : &bp.compound;
    const glm::vec3 offset = single ? b._colliders.front()->_proxy->offset : glm::vec3(0.f);
    bp.massDirty = true;
    r.activate(true);
    // Its trigger pairs are tested afresh, also when the compound changed in place.
    bp.changedStep = _impl->step;
    if (shape == bp.shape && offset == bp.offset) return;
    // The body's frame moves with its centre; keep the object where it is.
    const btTransform object = r.getWorldTransform() * Offset(bp.offset).inverse();
    // Pairs cache algorithms per shape type, so a new shape needs a fresh broadphase entry.
    const bool inWorld = bp.inWorld;
    if (inWorld) RemoveBodyObject(b);
    bp.shape = shape;
    bp.offset = offset;
    r.setCollisionShape(shape);
    r.setWorldTransform(object * Offset(offset));
    r.setInterpolationWorldTransform(r.getWorldTransform());
    if (inWorld) AddBodyObject(b);
}

void PhysicsWorld::ConfigureBody(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    btRigidBody& r = bp.body;
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b._kinematic) {
        r.setMassProps(0.f, btVector3(0, 0, 0));
        // setMassProps marks a massless body static; a kinematic one must stay in Bullet's moving
        // list so that it derives its velocity from our pose changes.
        r.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Without colliders the inertia stays zero, which Bullet treats as unable to turn.
        if (!b._colliders.empty()) bp.shape->calculateLocalInertia(b._mass, inertia);
        r.setMassProps(b._mass, inertia);
        r.setCollisionFlags(flags);
        // A body that was kinematic carries a state that activate cannot override, so it has to be
        // forced or the body would never sleep.
        if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
        r.activate(true);
    }
    r.updateInertiaTensor();
    bp.massDirty = false;
    // Otherwise Bullet would overwrite the body's gravity with the world's when it is added, even
    // with gravity switched off.
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(b._useGravity && !b._kinematic ? ToBt(_gravity) : btVector3(0, 0, 0));
    // A factor of 0 locks rotation about that world axis: freezing x and z gives (0,1,0), which
    // leaves only turning about the vertical.
    r.setAngularFactor(
        btVector3(b._freeze[0] ? 0.f : 1.f, b._freeze[1] ? 0.f : 1.f, b._freeze[2] ? 0.f : 1.f));
    bp.layer = b.object().layer();
    r.setUserPointer(&bp);
    r.setUserIndex(int(b._kinematic ? Motion::Moving : Motion::Dynamic));
    r.setUserIndex2(bp.layer);
    r.setUserIndex3(int(Owner::Body));
}

void PhysicsWorld::AddBodyObject(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    if (bp.inWorld) return;
    _impl->world.addRigidBody(&bp.body);
    bp.inWorld = true;
    bp.changedStep = _impl->step;
}

void PhysicsWorld::RemoveBodyObject(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    if (!bp.inWorld) return;
    _impl->world.removeRigidBody(&bp.body);
    bp.inWorld = false;
}

} // namespace engine
