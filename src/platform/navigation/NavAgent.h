#pragma once
// A character walking on the navigation mesh (a DetourCrowd agent). While enabled it is in the
// crowd: SetDestination plans a path (pathPending until the planner answers), the crowd steers it
// along the path around other agents, and after each frame's navigation update (FrameSystem
// AfterTick) its Transform is put at the agent's position and turned toward its velocity by at most
// angularSpeed. Moving the Transform from game code warps the agent there and it walks on.
//
// The contract AI code relies on:
//  - SetDestination may be called at any time the agent is enabled, also from OnWake/OnEnable of a
//    level's objects before the level's mesh exists: the destination then waits (pathPending() is
//    true, hasPath() false) and is planned once the mesh is built. False only when it cannot be
//    followed: no navigation world, agent disabled, off the mesh, or no mesh near `target`.
//  - A rebuild of the mesh (a level load, NavigationWorld::RequestRebuild) plans every agent again
//    to its destination, arrived ones too; so "wait until arrived" always ends. Disabling the agent
//    or Warp drops the destination; ResetPath too.
//  - Arrived means: !pathPending() && hasPath() && remainingDistance() <= stoppingDistance().
//    Once the remaining distance along the path drops below stoppingDistance the agent stops dead
//    (velocity zero) and keeps its path, so that stays true. With a stopping distance under 5 cm it
//    is placed exactly on the destination: the path collapses to one corner, remainingDistance() 0.
//  - pathStatus(): Complete, or Partial when the destination cannot be reached (the agent walks to
//    the reachable point nearest to it and arrives there), Invalid without a path.
//  - corners() and remainingDistance() are worked out at most once per navigation update.
//
// Avoidance priority (0 to 99): lower is more important. The crowd has no priorities of its own;
// an agent's priority sets how strongly it steers away from its neighbours, so the important ones
// hold their line and the others make room.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/navigation/NavPathStatus.h"
#include "platform/scene/Component.h"

struct dtCrowdAgent;

namespace engine {

class Fields;
class NavigationWorld;

class NavAgent : public Component {
public:
    // Plans to `target`, or keeps it until the mesh exists (see above). False when there is no
    // navigation world or the agent is disabled, off the mesh, or no mesh is near `target`.
    bool SetDestination(const glm::vec3& target);
    // The destination as placed on the mesh (as asked for while it waits for one).
    const glm::vec3& destination() const { return _destination; }
    void ResetPath();

    // Planning, or waiting for a mesh to plan on.
    bool pathPending() const;
    // A planned path to follow (or followed: an arrived agent keeps it).
    bool hasPath() const;
    NavPathStatus pathStatus() const;
    // The straight path: the agent's position first, the destination last. Empty without a path.
    // Worked out once per navigation update and kept, so asking every frame costs nothing more.
    const std::vector<glm::vec3>& corners() const;
    // Along corners(); 0 without a path, infinity while the path is pending.
    float remainingDistance() const;
    bool isOnNavMesh() const;

    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float metres);
    glm::vec3 velocity() const;
    // Metres per second.
    float speed() const { return _speed; }
    void SetSpeed(float metresPerSecond);
    // Degrees per second.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    // Metres per second squared.
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float metresPerSecondSquared);
    float radius() const { return _radius; }
    void SetRadius(float metres);
    float height() const { return _height; }
    void SetHeight(float metres);
    int avoidancePriority() const { return _avoidancePriority; }
    // Clamped to [0, 99].
    void SetAvoidancePriority(int priority);

    bool isStopped() const { return _stopped; }
    // A stopped agent halts at once and keeps its destination; un-stopping plans to it afresh.
    void SetStopped(bool stopped);

    // Places the agent at `position` (on the mesh) at once, without walking; drops its path and
    // destination. False, with only the Transform moved, while there is no mesh (or crowd) yet.
    bool Warp(const glm::vec3& position);

    ~NavAgent() override;
    void OnEnable() override;
    void Reflect(Fields& f);
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavigationWorld;
    void PushParams();
    // The crowd's agent behind this one, or nullptr while it is in no crowd.
    const dtCrowdAgent* crowdAgent() const;
    void RefreshCorners() const;
    bool JoinCrowdCorners() const;
    void WholePath() const;
    void PathChanged() {
        _cornersStamp = 0;
        _pathCorners.clear();
    }

    float _speed = 3.5f;
    float _angularSpeed = 120.f;
    float _acceleration = 8.f;
    float _stoppingDistance = 0.f;
    float _radius = 0.5f;
    float _height = 2.f;
    int _avoidancePriority = 50;
    bool _stopped = false;
    // Bookkeeping owned by the navigation world.
    NavigationWorld* _world = nullptr;
    int _index = -1; // crowd slot, -1 while not in a crowd
    size_t _slot = 0;
    bool _hasDestination = false;
    bool _queued = false; // _destination waits for a mesh (or a crowd slot) to be planned
    bool _arrived = false;
    glm::vec3 _destination{0.f};
    glm::vec3 _placed{0.f}; // where we last put the Transform; anything else is a warp by game code
    // corners() and remainingDistance() as of navigation update `_cornersStamp` (0: stale).
    mutable std::vector<glm::vec3> _corners;
    mutable float _cornersLength = 0.f;
    mutable uint64_t _cornersStamp = 0;
    // The whole straight path as last worked out from the corridor, which the crowd's own few
    // corners of each update join (see RefreshCorners): its corners, the length from each one to
    // the end, and the corridor's polygons it was made from.
    mutable std::vector<glm::vec3> _pathCorners;
    mutable std::vector<float> _pathRest;
    mutable std::vector<uint64_t> _pathPolys;
    mutable size_t _pathJoin = 0; // where the crowd's corners last joined it
};

} // namespace engine
