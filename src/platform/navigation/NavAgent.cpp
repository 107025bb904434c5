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

void NavAgent::RefreshCorners() const {
    const uint64_t stamp = _world ? _world->_pathStamp : 0;
    if (_cornersStamp == stamp && stamp != 0) return;
    _cornersStamp = stamp;
    _corners.clear();
    _cornersLength = 0.f;
    if (!hasPath()) return;
    const NavigationWorld::Impl& w = *_world->_impl;
    const int n = w.StraightPath(_index);
    for (int i = 0; i < n; ++i)
        _corners.push_back(ToGlm(&w.cornerVerts[i * 3]));
    for (int i = 1; i < n; ++i)
        _cornersLength += glm::distance(_corners[i - 1], _corners[i]);
    // Out of corners before the end: the rest is at least the straight line to it.
    if (n == kMaxCorners && !(w.cornerFlags[n - 1] & DT_STRAIGHTPATH_END))
        _cornersLength += glm::distance(_corners.back(), ToGlm(crowdAgent()->corridor.getTarget()));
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
        return false;
    }
    return _world->Relocate(*this, position, false);
}

void NavAgent::PushParams() {
    if (_world) _world->PushParams(*this);
}

void NavAgent::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::Current()) world->Register(*this);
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
