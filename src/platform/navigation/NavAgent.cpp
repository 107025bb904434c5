#include "platform/navigation/NavAgent.h"

#include "platform/data/Fields.h"

#include <algorithm>
#include <limits>

#include <DetourCommon.h>

#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NavigationWorldImpl.h"

namespace engine {
namespace {

bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Detour's own distance for a corner being reached.
constexpr float kPassedCorner = 0.01f;

} // namespace

NavAgent::~NavAgent() {
    // A scene torn down without hooks still must not leave the world a dangling pointer.
    if (_world) _world->Unregister(*this);
}

const dtCrowdAgent* NavAgent::crowdAgent() const {
    return _world && _index >= 0 && _world->_impl->crowd ? _world->_impl->crowd->getAgent(_index) : nullptr;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    // Before the mesh exists (or before this agent's own OnEnable has put it in the world, when a
    // sibling asks in its OnWake) the destination waits and is planned once the agent is in a crowd.
    const bool waits = _world ? !_world->built() : isActiveAndEnabled() && NavigationWorld::Current();
    if (waits) {
        PathChanged();
        _destination = target;
        _hasDestination = true;
        _queued = true;
        _arrived = false;
        return true;
    }
    if (!_world || _index < 0) return false;
    PathChanged();
    if (crowdAgent()->state == DT_CROWDAGENT_STATE_INVALID) return false;
    const glm::vec3 previous = _destination;
    _destination = target;
    _arrived = false;
    if (_stopped) {
        // Planned when the agent is let go again.
        _hasDestination = true;
        return true;
    }
    if (!_world->RequestMove(*this)) {
        _destination = previous;
        return false;
    }
    _hasDestination = true;
    _queued = false;
    return true;
}

void NavAgent::ResetPath() {
    PathChanged();
    _hasDestination = false;
    _queued = false;
    _arrived = false;
    if (_world && _index >= 0) _world->_impl->crowd->resetMoveTarget(_index);
}

bool NavAgent::pathPending() const {
    if (!_hasDestination || _stopped) return false;
    if (_queued) return true;
    if (!_world) return false;
    const dtCrowdAgent* ag = crowdAgent();
    return ag && (Pending(ag->targetState) || ag->targetReplan);
}

bool NavAgent::hasPath() const {
    if (!_world || !_hasDestination || _queued) return false;
    const dtCrowdAgent* ag = crowdAgent();
    return ag && !pathPending() && ag->targetState != DT_CROWDAGENT_TARGET_FAILED &&
           ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->corridor.getPathCount() > 0;
}

NavPathStatus NavAgent::pathStatus() const {
    if (!hasPath()) return NavPathStatus::Invalid;
    return crowdAgent()->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// The crowd works out the first few corners from the agent's position every update; beyond the
// last of them the path is the one worked out before, as long as the corridor past that corner is
// still the same polygons (a shortest path's tail is the shortest path from any point on it). So
// a walking agent pays for Detour's straight path only when its corridor changes, not each frame.
void NavAgent::RefreshCorners() const {
    const uint64_t stamp = _world ? _world->_pathStamp : 0;
    if (_cornersStamp == stamp && stamp != 0) return;
    _cornersStamp = stamp;
    _corners.clear();
    _cornersLength = 0.f;
    if (!hasPath()) return;
    if (!JoinCrowdCorners()) WholePath();
}

bool NavAgent::JoinCrowdCorners() const {
    const dtCrowdAgent& ag = *crowdAgent();
    const int k = ag.ncorners;
    if (k == 0) return false;
    const bool ends = ag.cornerFlags[k - 1] & DT_STRAIGHTPATH_END;
    const glm::vec3 last = ToGlm(&ag.cornerVerts[(k - 1) * 3]);
    size_t join = 0;
    if (!ends) {
        if (_pathCorners.empty()) return false;
        // The corridor from the last corner's polygon on (one before it, to be safe) must be the tail
        // of the one the whole path was made from.
        const dtPathCorridor& c = ag.corridor;
        const dtPolyRef* path = c.getPath();
        const int n = c.getPathCount();
        int q = static_cast<int>(std::find(path, path + n, ag.cornerPolys[k - 1]) - path);
        if (q == n) return false;
        q = std::max(0, q - 1);
        const size_t tail = static_cast<size_t>(n - q);
        if (tail > _pathPolys.size()) return false;
        const uint64_t* known = _pathPolys.data() + (_pathPolys.size() - tail);
        for (size_t i = 0; i < tail; ++i)
            if (known[i] != static_cast<uint64_t>(path[q + static_cast<int>(i)])) return false;
        // And the last corner must be one of the path's: corners sit on mesh vertices.
        const auto at = [&](size_t i) { return glm::distance(_pathCorners[i], last) < 1e-3f; };
        join = _pathJoin;
        while (join < _pathCorners.size() && !at(join))
            ++join;
        if (join == _pathCorners.size()) return false;
        _pathJoin = join;
    }
    _corners.push_back(ToGlm(ag.npos));
    for (int i = 0; i < k; ++i) {
        // Corners under the agent's feet are passed (Detour prunes them the same way; an agent
        // placed on its destination keeps the single corner it stands on).
        const glm::vec3 corner = ToGlm(&ag.cornerVerts[i * 3]);
        const float leg = glm::distance(_corners.back(), corner);
        if (leg < kPassedCorner) continue;
        _corners.push_back(corner);
        _cornersLength += leg;
    }
    if (!ends) {
        _corners.insert(_corners.end(), _pathCorners.begin() + static_cast<std::ptrdiff_t>(join) + 1, _pathCorners.end());
        _cornersLength += _pathRest[join];
    }
    return true;
}

void NavAgent::WholePath() const {
    const NavigationWorld::Impl& w = *_world->_impl;
    const int n = w.StraightPath(_index);
    _pathCorners.clear();
    _pathRest.clear();
    _pathPolys.clear();
    _pathJoin = 0;
    for (int i = 0; i < n; ++i)
        _pathCorners.push_back(ToGlm(&w.cornerVerts[i * 3]));
    _pathRest.resize(_pathCorners.size(), 0.f);
    // Out of corners before the end: the rest is at least the straight line to it.
    if (n == kMaxCorners && !(w.cornerFlags[n - 1] & DT_STRAIGHTPATH_END))
        _pathRest.back() = glm::distance(_pathCorners.back(), ToGlm(crowdAgent()->corridor.getTarget()));
    for (int i = n - 2; i >= 0; --i)
        _pathRest[i] = _pathRest[i + 1] + glm::distance(_pathCorners[i], _pathCorners[i + 1]);
    const dtPathCorridor& c = crowdAgent()->corridor;
    for (int i = 0; i < c.getPathCount(); ++i)
        _pathPolys.push_back(static_cast<uint64_t>(c.getPath()[i]));
    _corners = _pathCorners;
    _cornersLength = n > 0 ? _pathRest[0] : 0.f;
}

const std::vector<glm::vec3>& NavAgent::corners() const {
    RefreshCorners();
    return _corners;
}

float NavAgent::remainingDistance() const {
    if (pathPending()) return std::numeric_limits<float>::infinity();
    RefreshCorners();
    return _cornersLength;
}

bool NavAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = crowdAgent();
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

glm::vec3 NavAgent::velocity() const {
    const dtCrowdAgent* ag = crowdAgent();
    return ag ? ToGlm(ag->vel) : glm::vec3(0.f);
}

void NavAgent::SetStoppingDistance(float metres) {
    _stoppingDistance = std::max(0.f, metres);
}

void NavAgent::SetSpeed(float metresPerSecond) {
    _speed = std::max(0.f, metresPerSecond);
    PushParams();
}

void NavAgent::SetAcceleration(float metresPerSecondSquared) {
    _acceleration = std::max(0.f, metresPerSecondSquared);
    PushParams();
}

void NavAgent::SetRadius(float metres) {
    _radius = std::max(0.f, metres);
    PushParams();
}

void NavAgent::SetHeight(float metres) {
    _height = std::max(0.01f, metres);
    PushParams();
}

void NavAgent::SetAvoidancePriority(int priority) {
    _avoidancePriority = std::clamp(priority, 0, 99);
    PushParams();
}

void NavAgent::SetStopped(bool stopped) {
    if (_stopped == stopped) return;
    PathChanged();
    _stopped = stopped;
    if (!_world || _index < 0) return;
    if (stopped) {
        _world->Halt(*this);
    } else if (_hasDestination && !_arrived) {
        _world->Repath(*this);
    }
}

bool NavAgent::Warp(const glm::vec3& position) {
    PathChanged();
    if (!_world || _index < 0) {
        transform().SetPosition(position);
        _hasDestination = false;
        _queued = false;
        return false;
    }
    return _world->Relocate(*this, position, false);
}

void NavAgent::PushParams() {
    if (_world) _world->PushParams(*this);
}

void NavAgent::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::Of(scene())) world->Register(*this);
}

void NavAgent::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void NavAgent::OnDestroy() {
    if (_world) _world->Unregister(*this);
}

} // namespace engine

namespace engine {
void NavAgent::Reflect(Fields& f) {
    f("_speed", _speed);
    f("_angularSpeed", _angularSpeed);
    f("_acceleration", _acceleration);
    f("_stoppingDistance", _stoppingDistance);
    f("_radius", _radius);
    f("_height", _height);
    f("_avoidancePriority", _avoidancePriority);
}
} // namespace engine
