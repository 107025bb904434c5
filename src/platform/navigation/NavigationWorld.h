#pragma once
// Navigation (Recast/Detour) as a frame system: a tiled navigation mesh built per level, run-time
// obstacles cut into it through the tile cache, and a crowd of agents walking on it.
//
// When the mesh is built: whenever the scene finishes loading a level (Scene::Loaded, raised by the
// scene loader after the new objects have woken; reloading the same level builds afresh), on
// RequestRebuild() at the end of the frame, and on an explicit Build(). Destinations agents ask for
// before the mesh exists (in OnWake or OnEnable of a level's objects, say) wait and are planned
// once it does; after every rebuild each agent plans again to its destination, so one waiting for
// its arrival still gets there.
//
// Build: the level's walkable floor (colliders on NavSurface objects) and static obstacles
// (colliders on NavStatic objects) are voxelised tile by tile into the tile cache, from which the
// mesh tiles are made. Enabled NavObstacles are then cut in. A level without walkable floor, whose
// floor leaves no mesh after clearance and radius, or whose geometry is too large to tile, fails
// with an error naming the level. A scene with nothing for navigation at all (a boot or menu
// scene) simply gets no mesh.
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
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldContext.h"
#include "platform/events/Event.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/navigation/NavPathStatus.h"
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
    // Becomes the navigation of `scene`'s world and adopts every agent and obstacle already enabled
    // in it.
    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The current world's navigation.
    static NavigationWorld* Current() { return WorldContext::Current().Installed<NavigationWorld>(); }
    static void SetCurrent(NavigationWorld* world) { WorldContext::Current().Install(world); }
    // The navigation agents and obstacles of `scene` register with when they are enabled.
    static NavigationWorld* Of(const Scene& scene);

    // Builds from the scene's NavSurface and NavStatic colliders. Replaces any earlier mesh; agents
    // and obstacles carry over and agents plan again to their destinations. Throws
    // InvalidOperationException naming `levelName`. Without arguments: named after the scene, with
    // the settings of the last build (a test that made its floor in code calls this).
    void Build();
    void Build(const std::string& levelName, const NavBuildSettings& settings = {});
    void Build(const std::string& levelName, const NavInputGeometry& geometry,
               const NavBuildSettings& settings = {});
    // What a finished scene load does: builds the scene's mesh; a scene with no navigation content
    // gets none (the old level's mesh goes); a failure is written to stderr and kept in
    // lastBuildError() instead of thrown, and the level plays on with agents standing still.
    // True if a mesh was built.
    bool BuildForScene();
    // Builds again from the scene at the end of this frame, after deferred destruction: a floor
    // added or removed at run time (a map area that opens) joins or leaves the mesh. Failures as
    // for BuildForScene. Requests within one frame make one build.
    void RequestRebuild() { _rebuildRequested = true; }
    bool rebuildRequested() const { return _rebuildRequested; }
    bool built() const;
    const NavBuildSettings& settings() const { return _settings; }
    // Why the last load or rebuild left no mesh; empty after a success.
    const std::string& lastBuildError() const { return _lastBuildError; }
    // Meshes built so far.
    int builds() const { return _builds; }

    void AfterTick(float dt) override;
    void EndFrame() override;

    // The path an agent would walk from `from` to `to` (each placed on the mesh within 2 m across
    // and 4 m up or down), as its corners into `corners` (cleared first; `from` placed first, the
    // destination or the reachable point nearest to it last). Invalid, with no corners, when there
    // is no mesh or either end is off it. Allocates nothing once `corners` holds 128.
    NavPathStatus FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;

    // The nearest point on the mesh within `maxDistance` of `near`, if any.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& near, float maxDistance) const;

    // Describes the mesh's polygons, the obstacles' footprints, and each agent's path and velocity.
    void DebugDraw(NavDebugSink& sink) const;

    const NavStepStats& lastStep() const { return _stats; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Impl;

    void SceneLoaded(Scene&) { BuildForScene(); }
    bool HasNavigationContent() const;
    // Agents out of the crowd (keeping their destinations for the next mesh), obstacles uncut, mesh gone.
    void Unbuild();
    // Plans `a` to its destination if it has one and stands in the crowd (else it keeps waiting).
    void Repath(NavAgent& a);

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


    Scene& _scene;
    std::unique_ptr<Impl> _impl;
    uint64_t _pathStamp = 1; // bumped by every navigation update: agents' cached paths go stale
    NavBuildSettings _settings;
    NavStepStats _stats;
    bool _rebuildRequested = false;
    int _builds = 0;
    std::string _lastBuildError;
    EventToken _loadedToken;
};

} // namespace engine
