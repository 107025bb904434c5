#pragma once
// Private to the navigation library: the Detour objects behind NavigationWorld.

#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <glm/glm.hpp>

#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/TileCacheSupport.h"

namespace engine {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T> using DetourPtr = std::unique_ptr<T, DetourDeleter>;

inline glm::vec3 ToGlm(const float* v) {
    return {v[0], v[1], v[2]};
}

// Longest straight path we ask for; a longer one is measured to its last corner and straight on.
inline constexpr int kMaxCorners = 128;
// Longest polygon corridor a path query walks (the crowd's own corridors hold 256 too).
inline constexpr int kMaxPathPolys = 256;
// How far around a point we look for the mesh when placing a destination.
inline constexpr float kPlaceHalfExtents[3] = {2.f, 4.f, 2.f};

struct NavigationWorld::Impl {
    TileArena arena{128 * 1024};
    PlainTileCompressor compressor;
    WalkableFlagger flagger;
    // Declared in dependency order: the crowd and the query point into the mesh, the tile cache
    // writes into it; they go first.
    DetourPtr<dtNavMesh> mesh;
    DetourPtr<dtTileCache> tiles;
    DetourPtr<dtNavMeshQuery> query;
    DetourPtr<dtCrowd> crowd;
    dtQueryFilter filter;

    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    std::vector<dtObstacleRef> pendingRemovals;
    // Scratch for straight paths (corners, remaining distance, debug paths).
    mutable float cornerVerts[kMaxCorners * 3];
    mutable unsigned char cornerFlags[kMaxCorners];
    mutable dtPolyRef cornerPolys[kMaxCorners];
    mutable dtPolyRef pathPolys[kMaxPathPolys];

    void Release() {
        pendingRemovals.clear();
        crowd.reset();
        query.reset();
        tiles.reset();
        mesh.reset();
    }
    ~Impl() { Release(); }

    // Straight path of crowd agent `index` from its position to its target; returns the corner count.
    int StraightPath(int index) const;
};

} // namespace engine
