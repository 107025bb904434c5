#pragma once
// Navigation (Recast/Detour) as a frame system: a tiled navigation mesh built once per level,
// run-time obstacles cut into it through the tile cache, and a crowd of agents walking on it.
//
// Build: the level's walkable floor (colliders on NavSurface objects) and static obstacles
// (colliders on NavStatic objects) are voxelised tile by tile into the tile cache, from which the
// mesh tiles are made. Enabled NavObstacles are then cut in. A level without walkable floor, or
// whose floor leaves no mesh after clearance and radius, fails with an error naming the level.
//
// Each frame (AfterTick, after the components' OnTick, so this frame's SetDestination calls are
// planned at once): obstacle changes are queued, the tile cache rebuilds the touched tiles, the
// crowd moves the agents, and the agents' Transforms follow them.
//
// Performance rules: a steady frame allocates nothing; agents and obstacles cost O(1) to add and
// remove; rebuilding a tile is bounded by the tile's size, not the level's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/navigation/NavBuildSettings.h"
#include "platform/time/FrameSystem.h"

struct dtCrowdAgentParams;

namespace engine {

class NavAgent;
class NavDebugSink;
class NavInputGeometry;
class NavObstacle;
class Scene;

// What the last frame's update did and where its time went (seconds of wall time).
struct NavStepStats {
    double syncSeconds = 0;      // ours: warps, obstacle requests
    double tileCacheSeconds = 0; // Detour: obstacle requests and tile rebuilds
    double crowdSeconds = 0;     // Detour: the crowd's update
    double followSeconds = 0;    // ours: arrivals, Transforms
    int agents = 0;
    int tilesRebuilt = 0; // tile cache update calls that rebuilt a tile
};

class NavigationWorld : public FrameSystem {
public:
    // Becomes the current world and adopts every agent and obstacle already enabled in `scene`.
    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld* Current() { return s_current; }
    static void SetCurrent(NavigationWorld* world) { s_current = world; }

    // Builds from the scene's NavSurface and NavStatic colliders. Replaces any earlier mesh; agents
    // and obstacles carry over. Throws InvalidOperationException naming `levelName`.
    void Build(const std::string& levelName, const NavBuildSettings& settings = {});
    void Build(const std::string& levelName, const NavInputGeometry& geometry,
               const NavBuildSettings& settings = {});
    bool built() const;
    const NavBuildSettings& settings() const { return _settings; }

    void AfterTick(float dt) override;

    // The nearest point on the mesh within `maxDistance` of `near`, if any.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& near, float maxDistance) const;

    // Describes the mesh's polygons, the obstacles' footprints, and each agent's path and velocity.
    void DebugDraw(NavDebugSink& sink) const;

    const NavStepStats& lastStep() const { return _stats; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Impl;

    void Register(NavAgent& a);
    void Unregister(NavAgent& a);
    void Register(NavObstacle& o);
    void Unregister(NavObstacle& o);

    void AddToCrowd(NavAgent& a, const glm::vec3& position);
    void RemoveFromCrowd(NavAgent& a);
    // Moves an agent at once; with keepPath it then plans to its destination again.
    bool Relocate(NavAgent& a, const glm::vec3& position, bool keepPath);
    void PushParams(NavAgent& a);
    bool RequestMove(NavAgent& a);
    void Halt(NavAgent& a);
    void Cut(NavObstacle& o);
    void Uncut(NavObstacle& o);
    void Follow(NavAgent& a, float dt);
    static dtCrowdAgentParams ParamsFor(const NavAgent& a, const NavBuildSettings& settings);

    static inline NavigationWorld* s_current = nullptr;

    Scene& _scene;
    std::unique_ptr<Impl> _impl;
    uint64_t _pathStamp = 1; // bumped by every navigation update: agents' cached paths go stale
    NavBuildSettings _settings;
    NavStepStats _stats;
};

} // namespace engine
