/*
 * Keeps agents and obstacles in step with Detour: agents live in its crowd, obstacles are cuts
 * requested from its tile cache. AfterTick runs in a fixed order: moves made by game code and
 * obstacle changes go in, tiles are rebuilt, the crowd moves on the updated mesh, and Follow
 * writes the results to the Transforms. Registration also works without a mesh, and a queued
 * destination then waits until Repath finds its agent in the crowd. Path queries share scratch
 * buffers in Impl, so a result must be used or copied before the next query.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include <cstring>

#include <DetourCommon.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Errors.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/time/Stopwatch.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Obstacle requests and tile rebuilds per frame: one rebuild per update call, and a fresh obstacle
// touches a handful of tiles; the cap only bounds a frame in which a whole row switches on.
constexpr int kMaxTileUpdatesPerFrame = 32;
// Below this stopping distance an arrival snaps onto the destination (see NavAgent).
constexpr float kSnapDistance = 0.05f;
// A Transform further than this from where we put it was moved by game code.
constexpr float kWarpTolerance = 1e-3f;
// Slower than this, an agent keeps facing where it faced.
constexpr float kTurnSpeed = 0.1f;
// Radians an obstacle may turn before its cut follows (2 degrees).
constexpr float kCutTurn = 0.035f;

// Heading around the vertical axis, taken from where local +Z points: 0 faces +Z and a positive
// quarter turn faces +X. Pitch and roll are lost.
float Yaw(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0.f, 0.f, 1.f);
    return std::atan2(f.x, f.z);
}

// Shortest signed turn from `from` to `to`, radians.
float Turn(float from, float to) {
    // The remainder lies within half a turn either way: from 170 to -170 degrees the raw -340
    // becomes +20.
    return std::remainder(to - from, 2.f * glm::pi<float>());
}

} // namespace

dtCrowdAgentParams NavigationWorld::ParamsFor(const NavAgent& a, const NavBuildSettings& settings) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    // Both ranges below scale with the capped radius: at 0.5 an agent looks 6 units around for
    // neighbours and 15 ahead for path shortcuts.
    p.radius = std::min(a._radius, settings.maxAgentRadius);
    p.height = a._height;
    p.maxAcceleration = a._acceleration;
    p.maxSpeed = a._speed;
    p.collisionQueryRange = p.radius * 12.f;
    p.pathOptimizationRange = p.radius * 30.f;
    // Priority 0 ignores its neighbours, 99 gives way the most (see NavAgent).
    p.separationWeight = 3.f * static_cast<float>(a._avoidancePriority) / 99.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 2; // "good" of the four set up at build
    p.queryFilterType = 0;
    p.userData = const_cast<NavAgent*>(&a);
    return p;
}

NavigationWorld::NavigationWorld(Scene& scene) : _scene(scene), _impl(std::make_unique<Impl>()) {
    scene.context().Install(this);
    _loadedToken = scene.Loaded.Subscribe([this](Scene& s) { SceneLoaded(s); });
    for (NavAgent* a : scene.FindAllOfType<NavAgent>())
        if (a->enabled()) Register(*a);
    for (NavObstacle* o : scene.FindAllOfType<NavObstacle>())
        if (o->enabled()) Register(*o);
}

NavigationWorld* NavigationWorld::Of(const Scene& scene) { return scene.context().Installed<NavigationWorld>(); }

// Unsubscribing first keeps a scene load from reaching a half-destroyed world. Unregister clears
// each component's _world pointer, which would dangle if the component lived longer, and it still
// uses the crowd and tile cache, so Release comes after.
NavigationWorld::~NavigationWorld() {
    _scene.Loaded.Unsubscribe(_loadedToken);
    Impl& w = *_impl;
    while (!w.agents.empty())
        Unregister(*w.agents.back());
    while (!w.obstacles.empty())
        Unregister(*w.obstacles.back());
    w.Release();
    WorldContext::Uninstall(this);
}

bool NavigationWorld::built() const {
    return _impl->crowd != nullptr;
}

// --- Agents ---------------------------------------------------------------------------------------

void NavigationWorld::Register(NavAgent& a) {
    if (a._world) return;
    a._world = this;
    // The list index is kept on the agent so that Unregister needs no search.
    a._slot = _impl->agents.size();
    _impl->agents.push_back(&a);
    // A destination asked for just before the agent enabled (by a sibling's OnWake) waits with it.
    if (!a._queued) a._hasDestination = false;
    a._arrived = false;
    // The longest paths we ever ask for: buffers that never grow (about 4 KB).
    a._corners.reserve(kMaxCorners + DT_CROWDAGENT_MAX_CORNERS + 1);
    a._pathCorners.reserve(kMaxCorners);
    a._pathRest.reserve(kMaxCorners);
    a._pathPolys.reserve(kMaxPathPolys);
    if (built()) {
        // Must precede Repath, which does nothing for an agent without a crowd index.
        AddToCrowd(a, a.transform().position());
        Repath(a);
    }
}

// The last agent fills the gap: removing A from [A, B, C] gives [C, B], and C's slot becomes 0.
// Removing the last agent assigns it to itself, harmlessly. List order therefore changes and must
// not be relied on.
void NavigationWorld::Unregister(NavAgent& a) {
    if (a._world != this) return;
    RemoveFromCrowd(a);
    auto& list = _impl->agents;
    list[a._slot] = list.back();
    list[a._slot]->_slot = a._slot;
    list.pop_back();
    a._world = nullptr;
    a._hasDestination = false;
    a._queued = false;
}

// Without a crowd index it returns before clearing _queued, so the destination keeps waiting. One
// that RequestMove cannot place on the mesh is dropped.
void NavigationWorld::Repath(NavAgent& a) {
    if (!a._hasDestination || a._index < 0) return;
    a.PathChanged();
    a._queued = false;
    a._arrived = false;
    // A stopped agent plans when it is let go (SetStopped).
    if (!a._stopped) a._hasDestination = RequestMove(a);
}

// Expects an agent outside the crowd, since _index is overwritten. Detour places it on the nearest
// mesh it finds, so the Transform may shift slightly; with no mesh near, the agent still takes a
// crowd slot but in the invalid state.
void NavigationWorld::AddToCrowd(NavAgent& a, const glm::vec3& position) {
    Impl& w = *_impl;
    const dtCrowdAgentParams p = ParamsFor(a, _settings);
    const float pos[3] = {position.x, position.y, position.z};
    a._index = w.crowd->addAgent(pos, &p);
    if (a._index < 0) {
        errors::Report(a.Describe() + " joining the crowd",
                       std::make_exception_ptr(InvalidOperationException("the crowd is full (maxAgents)")));
        return;
    }
    const dtCrowdAgent* ag = w.crowd->getAgent(a._index);
    a.transform().SetPosition(ToGlm(ag->npos));
    // Read back from the Transform instead of copied from npos, so rounding inside SetPosition is
    // not taken for a move by game code.
    a._placed = a.transform().position();
}

// The crowd has no teleport, so the agent leaves and joins again, which may change its index and
// loses its crowd target. True only if it ended up on the mesh.
bool NavigationWorld::Relocate(NavAgent& a, const glm::vec3& position, bool keepPath) {
    a.PathChanged();
    RemoveFromCrowd(a);
    AddToCrowd(a, position);
    // An arrived agent that is moved counts as having no destination; it does not walk back.
    if (!keepPath || !a._hasDestination || a._arrived) {
        a._hasDestination = false;
        a._queued = false;
        a._arrived = false;
    } else if (!a._stopped) {
        // If the crowd had no room, the destination is given up too.
        a._hasDestination = a._index >= 0 && RequestMove(a);
    }
    return a._index >= 0 && _impl->crowd->getAgent(a._index)->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavigationWorld::RemoveFromCrowd(NavAgent& a) {
    a.PathChanged();
    if (a._index >= 0 && _impl->crowd) _impl->crowd->removeAgent(a._index);
    a._index = -1;
}

// An agent outside the crowd needs nothing here: AddToCrowd derives fresh parameters when it
// joins.
void NavigationWorld::PushParams(NavAgent& a) {
    if (a._index < 0) return;
    const dtCrowdAgentParams p = ParamsFor(a, _settings);
    _impl->crowd->updateAgentParameters(a._index, &p);
}

// Only files the request; the crowd plans the path in its next update. The search can succeed and
// still find no polygon, hence the separate test of ref.
bool NavigationWorld::RequestMove(NavAgent& a) {
    Impl& w = *_impl;
    dtPolyRef ref = 0;
    float nearest[3];
    const float target[3] = {a._destination.x, a._destination.y, a._destination.z};
    if (dtStatusFailed(w.query->findNearestPoly(target, kPlaceHalfExtents, &w.filter, &ref, nearest)) || !ref)
        return false;
    // Later replans start from this placed point, not from the one first asked for.
    a._destination = ToGlm(nearest);
    return w.crowd->requestMoveTarget(a._index, ref, nearest);
}

void NavigationWorld::Halt(NavAgent& a) {
    if (a._index < 0) return;
    a.PathChanged();
    static const float zero[3] = {0.f, 0.f, 0.f};
    // A velocity request replaces the move target, so the crowd stops steering along the path. The
    // corridor itself stays, and Follow still reads its target after halting.
    _impl->crowd->requestMoveVelocity(a._index, zero);
    // Stops dead rather than braking over the next frames: arrival is where the agent stands now.
    dtCrowdAgent* ag = _impl->crowd->getEditableAgent(a._index);
    dtVset(ag->vel, 0.f, 0.f, 0.f);
    dtVset(ag->nvel, 0.f, 0.f, 0.f);
    dtVset(ag->dvel, 0.f, 0.f, 0.f);
}

// Looks further than the few corners the crowd keeps per agent. Corners land in the shared scratch
// buffers, and 0 means an empty corridor or a failed query.
int NavigationWorld::Impl::StraightPath(int index) const {
    const dtCrowdAgent* ag = crowd->getAgent(index);
    const dtPathCorridor& c = ag->corridor;
    if (c.getPathCount() == 0) return 0;
    int n = 0;
    if (dtStatusFailed(query->findStraightPath(ag->npos, c.getTarget(), c.getPath(), c.getPathCount(),
                                               cornerVerts, cornerFlags, cornerPolys, &n, kMaxCorners)))
        return 0;
    return n;
}

// --- Frame ----------------------------------------------------------------------------------------

void NavigationWorld::AfterTick(float dt) {
    Impl& w = *_impl;
    _stats.agents = static_cast<int>(w.agents.size());
    if (!built()) return;
    Stopwatch watch;

    // Refused removals go first, ahead of this frame's new requests. The loop stops at the first
    // refusal, as the queue is then full.
    while (!w.pendingRemovals.empty() && !dtStatusFailed(w.tiles->removeObstacle(w.pendingRemovals.back())))
        w.pendingRemovals.pop_back();
    // Has to run before the crowd update, or Follow would overwrite the new position with the
    // crowd's old one. The path is kept, so a push does not cancel a walk.
    for (NavAgent* a : w.agents) {
        if (a->_index < 0) continue;
        const glm::vec3 at = a->transform().position();
        if (glm::any(glm::greaterThan(glm::abs(at - a->_placed), glm::vec3(kWarpTolerance))))
            Relocate(*a, at, true);
    }
    for (NavObstacle* o : w.obstacles) {
        const Transform& t = o->transform();
        // The revision test skips obstacles that have not changed. Distances are measured from the
        // last cut, so small steps add up: with a threshold of 0.1 and steps of 0.04, the third
        // step (0.12) triggers a new cut.
        if (!o->_dirty && o->_ref && t.worldRevision() != o->_checkedRevision) {
            const glm::vec3 at = t.position();
            const float yaw = Yaw(t.rotation());
            if (glm::distance(at, o->_cutPosition) > o->_moveThreshold ||
                std::abs(Turn(o->_cutYaw, yaw)) > kCutTurn)
                o->_dirty = true;
            else
                o->_checkedRevision = t.worldRevision();
        }
        if (o->_dirty) {
            // Cut ignores an obstacle that still holds a reference, so the old cut must go first.
            Uncut(*o);
            Cut(*o);
        }
    }
    _stats.syncSeconds = watch.Lap();

    _stats.tilesRebuilt = 0;
    // One call rebuilds at most one tile: of 40 waiting tiles, 32 are done now and 8 next frame. A
    // failure also ends the loop until then.
    for (int i = 0; i < kMaxTileUpdatesPerFrame; ++i) {
        bool upToDate = true;
        if (dtStatusFailed(w.tiles->update(dt, w.mesh.get(), &upToDate)) || upToDate) break;
        ++_stats.tilesRebuilt;
    }
    _stats.tileCacheSeconds = watch.Lap();

    w.crowd->update(dt, nullptr);
    ++_pathStamp;
    _stats.crowdSeconds = watch.Lap();

    for (NavAgent* a : w.agents)
        if (a->_index >= 0) Follow(*a, dt);
    _stats.followSeconds = watch.Lap();
}

void NavigationWorld::Follow(NavAgent& a, float dt) {
    Impl& w = *_impl;
    dtCrowdAgent* ag = w.crowd->getEditableAgent(a._index);
    // The end flag on the last corner shows that the list reaches the target; without it the sum
    // below would fall short and the agent would arrive too early.
    if (a._hasDestination && !a._arrived && !a._stopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        // The crowd's own look-ahead reaches the end, so it measures what is left exactly.
        float remaining = dtVdist(ag->npos, &ag->cornerVerts[0]);
        // Adds the legs between corners: 1 to the first corner and 2 from there to the end leave
        // 3.
        for (int i = 1; i < ag->ncorners; ++i)
            remaining += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
        // A stopping distance of 0.02 is treated as 0.05 and ends exactly on the target; one of 2
        // halts the agent within 2 and leaves it there.
        const bool snap = a._stoppingDistance < kSnapDistance;
        if (remaining < (snap ? kSnapDistance : a._stoppingDistance)) {
            Halt(a);
            a._arrived = true;
            if (snap) {
                // Moves the corridor along with the agent; changing npos alone would leave the two
                // apart at the next crowd update.
                ag->corridor.movePosition(ag->corridor.getTarget(), w.query.get(), &w.filter);
                dtVcopy(ag->npos, ag->corridor.getPos());
            }
        }
    }

    Transform& t = a.transform();
    t.SetPosition(ToGlm(ag->npos));
    a._placed = t.position();
    // Holds world x and z, so v.y below is z and the angle matches Yaw's convention. Vertical
    // speed does not affect facing.
    const glm::vec2 v(ag->vel[0], ag->vel[2]);
    if (glm::length(v) > kTurnSpeed && dt > 0.f) {
        const float current = Yaw(t.rotation());
        float delta = Turn(current, std::atan2(v.x, v.y));
        const float step = glm::radians(a._angularSpeed) * dt;
        // Limits the turn per frame: 120 degrees per second at a dt of 0.02 allows 2.4 degrees.
        delta = std::clamp(delta, -step, step);
        // Built from yaw alone, so a turning agent stands upright whatever tilt it had.
        t.SetRotation(glm::angleAxis(current + delta, glm::vec3(0.f, 1.f, 0.f)));
    }
}

std::optional<glm::vec3> NavigationWorld::SamplePosition(const glm::vec3& near, float maxDistance) const {
    if (!built()) return std::nullopt;
    const float at[3] = {near.x, near.y, near.z};
    const float half[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_impl->query->findNearestPoly(at, half, &_impl->filter, &ref, nearest)) || !ref)
        return std::nullopt;
    const glm::vec3 p = ToGlm(nearest);
    // The query searches a box, whose corners lie further out than maxDistance: with 1, up to
    // about 1.73. This cuts it down to a sphere.
    if (glm::distance(p, near) > maxDistance) return std::nullopt;
    return p;
}

NavPathStatus NavigationWorld::FindPath(const glm::vec3& from, const glm::vec3& to,
                                        std::vector<glm::vec3>& corners) const {
    // Cleared before any early return, so a failed call never leaves an older path behind.
    corners.clear();
    if (!built()) return NavPathStatus::Invalid;
    const Impl& w = *_impl;
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(w.query->findNearestPoly(a, kPlaceHalfExtents, &w.filter, &startRef, start)) || !startRef ||
        dtStatusFailed(w.query->findNearestPoly(b, kPlaceHalfExtents, &w.filter, &endRef, end)) || !endRef)
        return NavPathStatus::Invalid;
    int polys = 0;
    const dtStatus found = w.query->findPath(startRef, endRef, start, end, &w.filter, w.pathPolys, &polys, kMaxPathPolys);
    if (dtStatusFailed(found) || polys == 0) return NavPathStatus::Invalid;
    // The comparison also catches a route cut off at kMaxPathPolys, which stops short of the
    // destination's polygon.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || w.pathPolys[polys - 1] != endRef;
    // A partial path ends at the point of its last polygon nearest to the destination.
    if (partial) w.query->closestPointOnPoly(w.pathPolys[polys - 1], b, end, nullptr);
    int n = 0;
    if (dtStatusFailed(w.query->findStraightPath(start, end, w.pathPolys, polys, w.cornerVerts, w.cornerFlags,
                                                 w.cornerPolys, &n, kMaxCorners)))
        return NavPathStatus::Invalid;
    for (int i = 0; i < n; ++i)
        corners.push_back(ToGlm(&w.cornerVerts[i * 3]));
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// --- Obstacles ------------------------------------------------------------------------------------

void NavigationWorld::Register(NavObstacle& o) {
    // A second call is harmless. Without a mesh the obstacle is only listed, not cut.
    if (o._world) return;
    o._world = this;
    o._slot = _impl->obstacles.size();
    _impl->obstacles.push_back(&o);
    o._dirty = false;
    if (built()) Cut(o);
}

void NavigationWorld::Unregister(NavObstacle& o) {
    if (o._world != this) return;
    Uncut(o);
    auto& list = _impl->obstacles;
    list[o._slot] = list.back();
    list[o._slot]->_slot = o._slot;
    list.pop_back();
    o._world = nullptr;
}

// Requests one cut and does nothing if the obstacle already has one. Only yaw is passed on, so a
// tilted obstacle is cut as if upright.
void NavigationWorld::Cut(NavObstacle& o) {
    Impl& w = *_impl;
    if (!w.tiles || o._ref) return;
    const Transform& t = o.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const float yaw = Yaw(t.rotation());
    // Uses the signed scale so that a mirrored object mirrors its offset too; the extents below
    // use absolute values, as a size cannot be negative.
    const glm::vec3 center = t.position() + t.rotation() * (o._center * t.lossyScale());
    // Grown by the agent radius, as the static geometry is eroded by it.
    const float grow = _settings.agentRadius;
    dtObstacleRef ref = 0;
    dtStatus status;
    if (o._shape == NavObstacle::Shape::Box) {
        // Grows sideways only: a size of 2 at scale 1 with agent radius 0.5 gives a half width of
        // 1.5, while the half height stays 1.
        const glm::vec3 half = glm::abs(o._size) * scale * 0.5f + glm::vec3(grow, 0.f, grow);
        const float c[3] = {center.x, center.y, center.z};
        const float h[3] = {half.x, half.y, half.z};
        status = w.tiles->addBoxObstacle(c, h, yaw, &ref);
    } else {
        // A cylinder stays round, so the larger horizontal scale wins: radius 1 at scales 1 and 2,
        // grown by 0.5, gives 2.5.
        const float radius = std::abs(o._radius) * std::max(scale.x, scale.z) + grow;
        const float height = std::abs(o._height) * scale.y;
        // Detour measures a cylinder from the centre of its base, not from its middle.
        const float bottom[3] = {center.x, center.y - height * 0.5f, center.z};
        status = w.tiles->addObstacle(bottom, radius, height, &ref);
    }
    if (dtStatusFailed(status)) {
        // A full request queue drains within a frame; try again then. A full obstacle table does not.
        o._dirty = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        // With neither _dirty nor _ref set, AfterTick passes this obstacle by, so the error is not
        // repeated every frame.
        if (!o._dirty)
            errors::Report(
                o.Describe() + " cutting the navigation mesh",
                std::make_exception_ptr(InvalidOperationException("too many obstacles (maxObstacles)")));
        return;
    }
    o._ref = ref;
    o._dirty = false;
    // The Transform's position, not the offset centre, because AfterTick compares against the same
    // value.
    o._cutPosition = t.position();
    o._cutYaw = yaw;
}

void NavigationWorld::Uncut(NavObstacle& o) {
    // A full request queue refuses the removal; it is retried each frame until taken.
    if (o._ref && _impl->tiles && dtStatusFailed(_impl->tiles->removeObstacle(o._ref)))
        _impl->pendingRemovals.push_back(o._ref);
    // Cleared even when the removal was refused: pendingRemovals now holds the old reference, and
    // Cut is free to request a new one.
    o._ref = 0;
}

} // namespace engine
