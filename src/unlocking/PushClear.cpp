/*
 * Moves loose bodies out of a station's solid colliders, working on world-aligned boxes instead of
 * exact shapes. The station's boxes are measured once; each body's colliders are merged into one
 * box, which is tested against them and shifted together with the body.
 */
#include "unlocking/PushClear.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

// An axis-aligned box in world space. The comparisons are strict, so boxes that merely touch do
// not overlap.
struct Bounds {
    glm::vec3 min{0.f}, max{0.f};
    bool Overlaps(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

// World bounds of a collider: its shape's local box through the object's transform.
Bounds WorldBounds(const engine::Collider& c) {
    const engine::ColliderShape s = c.shape();
    glm::vec3 half = s.size * 0.5f;
    if (s.kind == engine::ColliderShape::Kind::Sphere) half = glm::vec3(s.radius);
    if (s.kind == engine::ColliderShape::Kind::Capsule) {
        half = glm::vec3(s.radius);
        // The height includes the round ends, so half of it is the reach along the axis, but no
        // less than the radius. Radius 0.5 and height 2 give 1; height 0.6 gives 0.5.
        half[s.axis] = std::max(s.radius, s.height * 0.5f);
    }
    const engine::Transform& t = c.transform();
    // Starts inside out, so that the first corner replaces both limits.
    Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick the sides: 5 is +x, -y, +z. All eight are
        // needed because a rotation can make any of them the outermost.
        const glm::vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const glm::vec3 p = t.TransformPoint(s.center + half * sign);
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// The walk starts at the object itself, so the root counts as within itself.
bool IsWithin(const engine::SceneObject* o, const engine::SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// The bounds of everything solid a body carries (its own colliders).
bool BodyBounds(const engine::RigidBody& body, Bounds& out) {
    bool any = false;
    std::vector<engine::Collider*> colliders;
    body.object().GetComponents<engine::Collider>(colliders);
    for (const engine::Collider* c : colliders) {
        if (c->isTrigger() || !c->enabled()) continue;
        const Bounds b = WorldBounds(*c);
        // The first box replaces what the caller passed in; merging with it would stretch the
        // result to the origin.
        out = any ? Bounds{glm::min(out.min, b.min), glm::max(out.max, b.max)} : b;
        any = true;
    }
    return any;
}

// The shortest move on the floor that takes `body` out of `solid`.
glm::vec3 ShortestWayOut(const Bounds& body, const Bounds& solid) {
    // A body spanning x 2 to 3 in a solid spanning 0 to 4 can go +2.05 or -3.05 along x. The z
    // moves are worked out likewise, the shortest of the four wins, and on a tie the earliest is
    // kept. Height is left unchanged.
    const std::array<glm::vec3, 4> moves = {
        glm::vec3(solid.max.x - body.min.x + kPushClearGap, 0.f, 0.f),
        glm::vec3(solid.min.x - body.max.x - kPushClearGap, 0.f, 0.f),
        glm::vec3(0.f, 0.f, solid.max.z - body.min.z + kPushClearGap),
        glm::vec3(0.f, 0.f, solid.min.z - body.max.z - kPushClearGap),
    };
    return *std::min_element(moves.begin(), moves.end(),
                             [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a) < glm::length(b); });
}

} // namespace

void PushCharactersClear(const engine::SceneObject& station) {
    std::vector<Bounds> solids;
    for (const engine::Collider* c : station.GetComponentsInChildren<engine::Collider>())
        if (!c->isTrigger() && c->enabled()) solids.push_back(WorldBounds(*c));
    if (solids.empty()) return;

    for (engine::RigidBody* body : station.scene().FindAllOfType<engine::RigidBody>()) {
        if (body->isKinematic() || !body->isActiveAndEnabled() || IsWithin(&body->object(), station)) continue;
        Bounds b;
        if (!BodyBounds(*body, b)) continue;
        // Out of one box may be into the next; a few rounds settle any sensible station.
        for (int round = 0; round < 4; ++round) {
            const auto hit = std::find_if(solids.begin(), solids.end(), [&](const Bounds& s) { return s.Overlaps(b); });
            if (hit == solids.end()) break;
            const glm::vec3 move = ShortestWayOut(b, *hit);
            // The box moves with the body, so the next round tests the new place without measuring
            // the colliders again.
            b.min += move;
            b.max += move;
            engine::Transform& t = body->transform();
            t.SetPosition(t.position() + move);
        }
    }
}
