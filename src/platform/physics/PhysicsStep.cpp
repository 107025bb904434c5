// PhysicsWorld's fixed step: sync, simulate, write back, overlaps, reports.


#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Stopwatch.h"

namespace engine {
void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *_impl;
    Stopwatch watch;

    // A new layer matrix re-filters every pair: rare (loading), so simply re-add everything.
    if (w.layersRevision != PhysicsLayers::Revision()) {
        w.layersRevision = PhysicsLayers::Revision();
        for (Collider* c : w.colliders)
            if (!c->_body) {
                RemoveColliderObject(*c);
                AddColliderObject(*c);
            }
        for (RigidBody* b : w.bodies)
            Rehome(*b);
    }
    // Only colliders whose transform, layer or shape was touched since the last step: most of a
    // yard stands still and costs nothing here. A touch may still change nothing (a write of the
    // same pose, a parent moved and back), which the revisions below tell.
    for (size_t i = 0; i < w.touched.size(); ++i) {
        Collider& c = *w.touched[i];
        ColliderProxy& p = *c._proxy;
        p.queued = false;
        if (c._body) continue;
        const SceneObject& o = c.object();
        // Read even when unchanged: the read makes the pose current, so its next change is told.
        if (p.builtRevision == c._shapeRevision && o.layer() == p.layer &&
            o.transform().worldRevision() == p.syncedRevision)
            continue;
        SyncCollider(c);
    }
    w.touched.clear();
    for (RigidBody* b : w.bodies)
        SyncBody(*b);
    _stats.syncSeconds = watch.Lap();

    // Exactly one step of `dt`: maxSubSteps 0 turns off Bullet's own accumulator and interpolation.
    w.world.stepSimulation(dt, 0, dt);
    _stats.simulateSeconds = watch.Lap();

    for (RigidBody* b : w.bodies)
        WriteBack(*b);
    _stats.writeBackSeconds = watch.Lap();

    CollectOverlaps();
    _stats.overlapSeconds = watch.Lap();

    _stats.colliders = static_cast<int>(w.colliders.size());
    _stats.bodies = static_cast<int>(w.bodies.size());
    _stats.overlaps = static_cast<int>(w.overlaps.size());
    Dispatch();
    _stats.dispatchSeconds = watch.Lap();
}

void PhysicsWorld::SyncCollider(Collider& c) {
    ColliderProxy& p = *c._proxy;
    const Transform& t = c.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const bool moved = position != p.syncedPosition || rotation != p.syncedRotation;
    const bool reshaped = RebuildShape(c, t.lossyScale());
    const bool relayered = c.object().layer() != p.layer;
    if (moved && p.motion == Motion::Static) {
        // From now on it moves with its transform: it joins the kinematic objects, which Bullet and
        // the broadphase filter treat differently, hence a fresh entry.
        p.motion = Motion::Moving;
        RemoveColliderObject(c);
        AddColliderObject(c);
        return;
    }
    if (reshaped || relayered) {
        RemoveColliderObject(c);
        AddColliderObject(c);
        return;
    }
    if (moved) {
        p.syncedPosition = position;
        p.syncedRotation = rotation;
        p.object.setWorldTransform(Pose(position, rotation) * Offset(p.offset));
        p.changedStep = _impl->step;
    }
    p.syncedRevision = t.worldRevision();
}

void PhysicsWorld::SyncBody(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    btRigidBody& r = bp.body;
    const Transform& t = b.transform();
    const glm::vec3 scale = t.lossyScale();
    for (size_t i = 0; i < b._colliders.size(); ++i) {
        Collider& c = *b._colliders[i];
        if (RebuildShape(c, scale)) {
            bp.compound.updateChildTransform(static_cast<int>(i), Offset(c._proxy->offset));
            // Rebuilt in place: the same storage, but perhaps a new centre and new bounds.
            bp.shape = nullptr;
            RefreshBodyShape(b);
        }
    }
    if (b.object().layer() != bp.layer) {
        Rehome(b);
    } else if (bp.massDirty) {
        ConfigureBody(b);
    }

    if (b._kinematic) {
        const glm::vec3 position = t.position();
        const glm::quat rotation = t.rotation();
        if (position != bp.writtenPosition || rotation != bp.writtenRotation) {
            // Bullet derives the kinematic velocity from this change during the step.
            r.setWorldTransform(Pose(position, rotation) * Offset(bp.offset));
            bp.writtenPosition = position;
            bp.writtenRotation = rotation;
            bp.changedStep = _impl->step;
        }
    } else if (t.localPosition() != bp.writtenPosition || t.localRotation() != bp.writtenRotation) {
        // Game code moved it: a teleport, not a push.
        r.setWorldTransform(Pose(t.position(), t.rotation()) * Offset(bp.offset));
        r.setInterpolationWorldTransform(r.getWorldTransform());
        r.activate(true);
        bp.writtenPosition = t.localPosition();
        bp.writtenRotation = t.localRotation();
    }
    bp.awakeBeforeStep = r.isActive();
}

void PhysicsWorld::WriteBack(RigidBody& b) {
    BodyProxy& bp = *b._proxy;
    if (b._kinematic || !bp.awakeBeforeStep) return;
    const btTransform pose = bp.body.getWorldTransform() * Offset(bp.offset).inverse();
    Transform& t = b.transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(ToGlm(pose.getRotation()));
    bp.writtenPosition = t.localPosition();
    bp.writtenRotation = t.localRotation();
}

namespace {
// The sides of a beginning pair whose object has a listener that wants the pair's stays.
uint8_t SidesHearing(const Collider& a, const Collider& b) {
    const auto wants = [](const Collider& self, const Collider& other) {
        for (const Component* hearer : self.object().overlapHearers())
            if (hearer->HearsStaysOf(other)) return true;
        return false;
    };
    return uint8_t((wants(a, b) ? kHeardByA : 0) | (wants(b, a) ? kHeardByB : 0));
}
} // namespace

void PhysicsWorld::CollectOverlaps() {
    Impl& w = *_impl;
    // Whether a Bullet object is where it was at the last step's test, in the same shape: it has
    // not joined Bullet or moved since, or it is a dynamic body that slept through the step (any
    // other change of shape, layer or kind re-adds it).
    const auto still = [&w](const btCollisionObject& o) {
        if (o.getUserIndex3() == int(Owner::Collider))
            return static_cast<const ColliderProxy*>(o.getUserPointer())->changedStep != w.step;
        const BodyProxy& bp = *static_cast<const BodyProxy*>(o.getUserPointer());
        if (bp.changedStep == w.step) return false;
        return bp.owner->_kinematic || (!bp.awakeBeforeStep && !bp.body.isActive());
    };
    // The one collider a Bullet object stands for (a bodiless collider, or a body made of one),
    // whose centre is the object's pose; nullptr for a body of several.
    const auto single = [](const btCollisionObject& o) -> Collider* {
        if (o.getUserIndex3() == int(Owner::Collider))
            return static_cast<const ColliderProxy*>(o.getUserPointer())->owner;
        const auto& colliders = static_cast<const BodyProxy*>(o.getUserPointer())->owner->colliders();
        return colliders.size() == 1 ? colliders.front() : nullptr;
    };
    // Calls `f` with each collider a Bullet object stands for, each with the pose of its centre now.
    const auto parts = [&single](const btCollisionObject& o, const auto& f) {
        if (Collider* c = single(o)) {
            f(*c, o.getWorldTransform());
            return;
        }
        const BodyProxy& bp = *static_cast<const BodyProxy*>(o.getUserPointer());
        const btTransform origin = o.getWorldTransform() * Offset(bp.offset).inverse();
        for (Collider* c : bp.owner->colliders())
            f(*c, origin * Offset(c->_proxy->offset));
    };
    // Whether two colliders touch now: a pair of still objects answers as at the last step, any
    // other is tested exactly.
    const auto touches = [&w](bool unchanged, Collider& a, const btTransform& poseA, Collider& b,
                              const btTransform& poseB) {
        return unchanged ? w.overlaps.Contains(&a, &b)
                         : ShapesTouch(Place(a._proxy->scaled, poseA), Place(b._proxy->scaled, poseB));
    };

    // A listener added or removed in play hears (or stops hearing) the stays of pairs already begun.
    if (w.scene && w.scene->overlapHearersRevision() != w.hearersRevision) {
        w.hearersRevision = w.scene->overlapHearersRevision();
        w.overlaps.Rehear(SidesHearing);
    }
    w.overlaps.BeginStep();
    // Every pair Bullet's broadphase holds: solid ones were handled in the step, the others (a
    // trigger in them) are decided here, at the poses the step ended with.
    const btBroadphasePairArray& pairs = w.world.getPairCache()->getOverlappingPairArray();
    const size_t count = static_cast<size_t>(pairs.size());
    if (w.pairMemo.size() < count) w.pairMemo.resize(std::max(count, 2 * w.pairMemo.size()));
    // Slots past the end were last written steps ago: forgotten, so that a slot is only ever
    // compared with the step right before.
    for (size_t i = count; i < w.pairMemoCount; ++i)
        w.pairMemo[i] = PairMemo{};
    w.pairMemoCount = count;
    for (size_t i = 0; i < count; ++i) {
        const btBroadphasePair& pair = pairs[static_cast<int>(i)];
        PairMemo& memo = w.pairMemo[i];
        const bool sameSlot = memo.proxy0 == pair.m_pProxy0 && memo.proxy1 == pair.m_pProxy1;
        const auto& o0 = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto& o1 = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (o0.hasContactResponse() && o1.hasContactResponse()) { // solid pairs never report
            memo.proxy0 = nullptr;
            continue;
        }
        // A pair that is new in the broadphase has an object that joined since the last step, so
        // a pair of still objects was tested then: what touched then touches now.
        const bool unchanged = still(o0) && still(o1);
        Collider* single0 = single(o0);
        Collider* single1 = single(o1);
        if (single0 && single1) {
            // The broadphase keeps its pair array in place while nothing joins or leaves: the same
            // two objects in the same slot as last step are the pair tested then.
            const bool touching = unchanged && sameSlot ? memo.touching
                                                        : touches(unchanged, *single0, o0.getWorldTransform(),
                                                                  *single1, o1.getWorldTransform());
            memo = PairMemo{pair.m_pProxy0, pair.m_pProxy1, touching};
            if (touching) w.overlaps.Add(single0, single1);
            continue;
        }
        memo.proxy0 = nullptr;
        parts(o0, [&](Collider& a, const btTransform& poseA) {
            parts(o1, [&](Collider& b, const btTransform& poseB) {
                if (touches(unchanged, a, poseA, b, poseB)) w.overlaps.Add(&a, &b);
            });
        });
    }
    w.overlaps.EndStep();
    ++w.step;
}


void PhysicsWorld::Dispatch() {
    const auto live = [this](const Collider* c, uint32_t registration) {
        return c->_world == this && c->_registration == registration;
    };
    const auto& reports = _impl->overlaps.reports();
    _stats.begins = _stats.stays = _stats.ends = 0;
    for (size_t i = 0; i < reports.size(); ++i) {
        const OverlapReport& r = reports[i];
        const char* hook = "OnOverlapStay";
        if (r.kind == OverlapKind::Begin) {
            hook = "OnOverlapBegin";
            ++_stats.begins;
        } else if (r.kind == OverlapKind::End) {
            hook = "OnOverlapEnd";
            ++_stats.ends;
        } else {
            ++_stats.stays;
        }
        if (r.kind == OverlapKind::Begin) _impl->overlaps.SetHeard(r.a, r.b, SidesHearing(*r.a, *r.b));
        for (int side = 0; side < 2; ++side) {
            if (r.kind == OverlapKind::Stay && !(r.heard & (side == 0 ? kHeardByA : kHeardByB))) continue;
            Collider* self = side == 0 ? r.a : r.b;
            Collider* other = side == 0 ? r.b : r.a;
            // Most sides of a pair (a character walking through a zone) have nobody listening.
            const auto& hearers = self->object().overlapHearers();
            // Components added by a handler join from the next step: they have seen no begin yet.
            const size_t count = hearers.size();
            for (size_t k = 0; k < count; ++k) {
                // A handler may have taken either collider out of the simulation.
                if (!live(r.a, r.registrationA) || !live(r.b, r.registrationB)) break;
                Component* target = hearers[k];
                if (!target->isActiveAndEnabled()) continue;
                Component::Call(target, hook, [&] {
                    if (r.kind == OverlapKind::Stay)
                        target->OnOverlapStay(*other);
                    else if (r.kind == OverlapKind::Begin)
                        target->OnOverlapBegin(*other);
                    else
                        target->OnOverlapEnd(*other);
                });
            }
        }
    }
}

} // namespace engine
