// NavigationWorld::Build: scene colliders -> input triangles -> tile cache layers -> mesh tiles.
// The per-tile pipeline is Recast's (rasterise, filter, erode, layer) with the tile cache's own
// region and polygon passes, so that an obstacle later rebuilds a tile from its stored layers alone.

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <Recast.h>

#include "platform/base/Errors.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavBuildLimits.h"
#include "platform/navigation/NavInputGeometry.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// The most layers RasteriseTile hands on for one tile; it drops those beyond.
constexpr int kMaxLayers = 32;

// The box a collider fills in the world: boxes exactly, spheres and capsules by their bounds.
void AddCollider(const Collider& c, NavInputGeometry::Area area, NavInputGeometry& out, NavGeometryReach& reach) {
    const Transform& t = c.transform();
    const ColliderShape s = c.shape();
    // Sizes use the absolute scale, since a mirrored object would otherwise give negative half
    // extents.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    glm::vec3 half(0.f);
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        half = glm::abs(s.size) * 0.5f;
        break;
    case ColliderShape::Kind::Sphere:
        half = glm::vec3(std::abs(s.radius));
        break;
    case ColliderShape::Kind::Capsule:
        half = glm::vec3(std::abs(s.radius));
        // The height is taken end to end, caps included: radius 0.5 and height 2 along y give half
        // extents (0.5, 1, 0.5).
        half[s.axis] = std::abs(s.height) * 0.5f;
        break;
    }
    // The offset keeps the scale's sign, so a mirrored object has its collider on the mirrored
    // side.
    const glm::vec3 center = t.position() + t.rotation() * (s.center * t.lossyScale());
    const glm::mat3 turn = glm::mat3_cast(t.rotation());
    // Half extents of the world-aligned box around the turned one: each local axis adds its
    // absolute direction times its half length. Half extents (2, 1, 1) turned 45 degrees about y
    // reach 2 * 0.707 + 1 * 0.707 = 2.12 along x.
    glm::vec3 reachHalf(0.f);
    for (int k = 0; k < 3; ++k)
        reachHalf += glm::abs(turn[k]) * (half[k] * scale[k]);
    reach.Add(center - reachHalf, center + reachHalf, c.object().name());
    out.AddBox(center, half * scale, t.rotation(), area);
}

template <class Marker>
void AddMarked(Scene& scene, NavInputGeometry::Area area, NavInputGeometry& out, NavGeometryReach& reach) {
    // One list reused for each marker and emptied first, so the previous object's colliders are
    // not added again. Triggers are left out because they block nothing.
    std::vector<Collider*> colliders;
    for (Marker* m : scene.FindAllOfType<Marker>()) {
        colliders.clear();
        m->object().GetComponents(colliders);
        for (const Collider* c : colliders)
            if (c->isActiveAndEnabled() && !c->isTrigger()) AddCollider(*c, area, out, reach);
    }
}

// The compressed layers of one tile. The buffers come from Detour's allocator and belong to
// whoever holds this struct until the tile cache takes them; only the first `count` entries are
// set.
struct TileLayers {
    unsigned char* data[kMaxLayers];
    int size[kMaxLayers];
    int count = 0;
};

// Recast's scratch objects for one tile, freed however the tile ends.
struct TileScratch {
    // Each allocation may return null; RasteriseTile checks all three before use, and the free
    // functions accept null.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    ~TileScratch() {
        rcFreeHeightfieldLayerSet(layers);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightField(solid);
    }
};

// Input split by area, walkable first: where an obstacle touches a floor span, Recast keeps the
// area of whichever span was rasterised last as the top, and the floor must not win.
struct SortedInput {
    // Index 0 holds floors, 1 obstacles. areas[k][i] belongs to the three indices from
    // triangles[k][3 * i].
    std::vector<int> triangles[2];
    std::vector<unsigned char> areas[2];
};

// Splits the input and gives each triangle its Recast area. Only floor triangles that face up
// within the slope limit become walkable; obstacles and steep floors keep the null area but are
// still rasterised, so they still take up space.
SortedInput Sort(const NavInputGeometry& g, float maxSlopeDegrees) {
    SortedInput s;
    // The upward part of a unit normal at the steepest walkable slope: 45 degrees gives 0.707, so
    // a 30 degree ramp (0.866) passes, while a box's sides (0) and underside (-1) do not.
    const float minUp = std::cos(maxSlopeDegrees / 180.f * RC_PI);
    const auto& v = g.vertices();
    const auto& tris = g.triangles();
    for (size_t i = 0; i < g.areas().size(); ++i) {
        const int* t = &tris[i * 3];
        const bool floor = g.areas()[i] == NavInputGeometry::Area::Walkable;
        unsigned char area = RC_NULL_AREA;
        if (floor) {
            const glm::vec3 a(v[t[0] * 3], v[t[0] * 3 + 1], v[t[0] * 3 + 2]);
            const glm::vec3 b(v[t[1] * 3], v[t[1] * 3 + 1], v[t[1] * 3 + 2]);
            const glm::vec3 c(v[t[2] * 3], v[t[2] * 3 + 1], v[t[2] * 3 + 2]);
            const glm::vec3 n = glm::cross(b - a, c - a);
            const float len = glm::length(n);
            // A triangle without area has a zero-length normal; testing the length first avoids
            // dividing by zero.
            if (len > 0.f && n.y / len >= minUp) area = RC_WALKABLE_AREA;
        }
        const int k = floor ? 0 : 1;
        // The indices still point into the geometry's own vertex array, which RasteriseTile passes
        // along unchanged.
        s.triangles[k].insert(s.triangles[k].end(), t, t + 3);
        s.areas[k].push_back(area);
    }
    return s;
}

// Takes one tile from triangles to compressed cache layers. On failure `out` still holds the
// layers made so far, and the caller must free them.
bool RasteriseTile(rcContext& ctx, const NavInputGeometry& g, const SortedInput& input, const rcConfig& base,
                   int tx, int ty, TileLayers& out) {
    rcConfig cfg = base;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Each tile is voxelised with a border overlapping its neighbours, so erosion sees walls just
    // across the seam. With the default settings a tile is 6.4 m and the border 6 cells, 1.2 m:
    // tile 1 covers 5.2 to 14.0 m from the grid's origin.
    cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[2] = base.bmin[2] + static_cast<float>(ty) * tileWorld - border;
    cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[2] = base.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;

    TileScratch s;
    if (!s.solid || !s.compact || !s.layers) return false;
    if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    const int nverts = static_cast<int>(g.vertices().size() / 3);
    // Floors go in before obstacles, the order SortedInput relies on. All triangles are offered to
    // every tile; Recast clips away what lies outside its box.
    for (int k = 0; k < 2; ++k) {
        const int ntris = static_cast<int>(input.areas[k].size());
        if (ntris == 0) continue;
        if (!rcRasterizeTriangles(&ctx, g.vertices().data(), nverts, input.triangles[k].data(),
                                  input.areas[k].data(), ntris, *s.solid, cfg.walkableClimb))
            return false;
    }
    // This filter can make low steps walkable again, while the next two take away ledges and
    // places without headroom. They run after it so that their verdict stands.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact))
        return false;
    // Shrinks the walkable area by the agent's radius, so an agent's centre may follow the mesh's
    // edge without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return false;
    if (!rcBuildHeightfieldLayers(&ctx, *s.compact, cfg.borderSize, cfg.walkableHeight, *s.layers))
        return false;

    out.count = 0;
    PlainTileCompressor compressor;
    for (int i = 0; i < std::min(s.layers->nlayers, kMaxLayers); ++i) {
        const rcHeightfieldLayer& layer = s.layers->layers[i];
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof(header));
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // A layer's width and height leave out the border, so they are at most tileSize; the limit
        // of 255 in Build makes them fit a byte.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size)))
            return false;
        out.data[out.count] = data;
        out.size[out.count] = size;
        ++out.count;
    }
    return true;
}

} // namespace

// Gathers the scene's colliders, then hands over to the overload below. The size check runs here
// as well because only here are collider names known for its message. Without a walkable floor it
// is skipped, and the other overload reports that.
void NavigationWorld::Build(const std::string& levelName, const NavBuildSettings& settings) {
    NavInputGeometry geometry;
    NavGeometryReach reach;
    AddMarked<NavSurface>(_scene, NavInputGeometry::Area::Walkable, geometry, reach);
    AddMarked<NavStatic>(_scene, NavInputGeometry::Area::Obstacle, geometry, reach);
    if (geometry.HasWalkable()) CheckNavTileable(levelName, geometry, settings, &reach);
    Build(levelName, geometry, settings);
}

// Builds everything in dependency order: tile cache and empty mesh, layers, mesh tiles, query and
// crowd, then obstacles and agents. Input refused before Unbuild leaves the previous mesh in
// place; a failure after it leaves the level without one.
void NavigationWorld::Build(const std::string& levelName, const NavInputGeometry& geometry,
                            const NavBuildSettings& settings) {
    const auto fail = [&](const std::string& why) {
        throw InvalidOperationException("Level '" + levelName + "': " + why);
    };
    if (!geometry.HasWalkable())
        fail("no walkable floor for the navigation mesh (mark the floor's colliders with NavSurface)");
    if (settings.cellSize <= 0.f || settings.cellHeight <= 0.f || settings.agentHeight <= 0.f ||
        settings.tileSize < 16 || settings.tileSize > 255)
        fail("navigation build settings out of range");
    // Has to come before the tile counts below, which are multiplied as int. Geometry filled by
    // hand has no collider names, hence the null.
    CheckNavTileable(levelName, geometry, settings, nullptr);

    Impl& w = *_impl;
    // Takes agents out of the old crowd and zeroes the obstacles' refs, which mean nothing to a
    // new tile cache, before the old objects are released. Agents' destinations are kept for the
    // end of this build.
    Unbuild();
    // Remembered so that a later Build() without arguments uses the same settings.
    _settings = settings;

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Cell counts round to the strict side: height and radius up, climb down. By default 2 m
    // becomes 20 cells, 0.4 m of climb 4, and a 0.5 m radius 3 cells, that is 0.6 m.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxSimplificationError = settings.edgeMaxError;
    cfg.tileSize = settings.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3; // room for erosion and the region pass at tile seams
    // The size of one tile's voxel grid, not the level's: 32 + 2 * 6 = 44 cells by default.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // For a lowest point at 0 and cells of 0.1 m the grid starts at -0.099. A floor at 0 is then
    // 0.99 cells up, rounds to 1 and ends at 0.001 m.
    glm::vec3 lo = geometry.boundsMin();
    // Recast rounds a span's top up to the next cell, so the mesh floats up to a cell above the
    // floor. Starting the grid a hair above a cell boundary puts floors at whole multiples of the
    // cell height (the level's usual heights) exactly at their own height.
    lo.y = std::floor(lo.y / settings.cellHeight) * settings.cellHeight - settings.cellHeight * 0.99f;
    // Clearance above the highest floor still counts, so the box reaches an agent's height above it.
    const glm::vec3 hi = geometry.boundsMax() + glm::vec3(0.f, settings.agentHeight, 0.f);
    cfg.bmin[0] = lo.x, cfg.bmin[1] = lo.y, cfg.bmin[2] = lo.z;
    cfg.bmax[0] = hi.x, cfg.bmax[1] = hi.y, cfg.bmax[2] = hi.z;
    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounded up so that a partly filled last tile is built too: 100 cells at 32 a tile give 4
    // tiles.
    const int tw = (gw + cfg.tileSize - 1) / cfg.tileSize;
    const int th = (gh + cfg.tileSize - 1) / cfg.tileSize;

    dtTileCacheParams tcp;
    std::memset(&tcp, 0, sizeof(tcp));
    dtVcopy(tcp.orig, cfg.bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    // The tile cache takes these in metres, unlike the cell counts in rcConfig.
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentMaxClimb;
    tcp.maxSimplificationError = settings.edgeMaxError;
    tcp.maxTiles = tw * th * kNavLayersPerTile; // bounded by CheckNavTileable
    tcp.maxObstacles = settings.maxObstacles;
    w.tiles.reset(dtAllocTileCache());
    // The cache keeps pointers to the arena, compressor and flagger, so they must outlive it.
    if (!w.tiles || dtStatusFailed(w.tiles->init(&tcp, &w.arena, &w.compressor, &w.flagger)))
        fail("could not set up the navigation tile cache");

    // Poly refs pack tile and polygon indices into 22 bits (the rest is the salt).
    const int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tcp.maxTiles)))), kNavMaxTileBits);
    dtNavMeshParams mp;
    std::memset(&mp, 0, sizeof(mp));
    dtVcopy(mp.orig, cfg.bmin);
    mp.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    mp.tileHeight = mp.tileWidth;
    // The more tiles, the fewer polygons each may have: 4 x 4 tiles with 4 layers make 64, so 6
    // bits for tiles and 16 for polygons, 65536 a tile.
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << (22 - tileBits);
    w.mesh.reset(dtAllocNavMesh());
    if (!w.mesh || dtStatusFailed(w.mesh->init(&mp))) fail("could not set up the navigation mesh");

    rcContext ctx(false);
    // Sorted once, since areas and order are the same for every tile.
    const SortedInput input = Sort(geometry, settings.agentMaxSlope);
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) {
            TileLayers layers;
            if (!RasteriseTile(ctx, geometry, input, cfg, tx, ty, layers)) {
                for (int i = 0; i < layers.count; ++i)
                    dtFree(layers.data[i]);
                w.Release();
                fail("rasterising navigation tile (" + std::to_string(tx) + ", " + std::to_string(ty) +
                     ") failed");
            }
            // On success the cache owns the buffer and frees it with the tile. On failure it is
            // still ours, so it is freed here; that layer is left out and the build goes on.
            for (int i = 0; i < layers.count; ++i)
                if (dtStatusFailed(w.tiles->addTile(layers.data[i], layers.size[i],
                                                    DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    dtFree(layers.data[i]);
        }
    // Polygons are made from the stored layers, the same source a later obstacle rebuild uses.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx)
            w.tiles->buildNavMeshTilesAt(tx, ty, w.mesh.get());

    // Floor triangles alone do not guarantee a mesh: slope, headroom and erosion can remove all of
    // them. Counting polygons turns that into an error instead of an empty mesh.
    int polygons = 0;
    const dtNavMesh& mesh = *w.mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            polygons += tile->header->polyCount;
    if (polygons == 0) {
        w.Release();
        fail("the walkable floor leaves no navigation mesh for agents " +
             std::to_string(settings.agentRadius) + " m wide and " + std::to_string(settings.agentHeight) +
             " m tall");
    }

    w.query.reset(dtAllocNavMeshQuery());
    w.crowd.reset(dtAllocCrowd());
    // 2048 is the size of the query's node pool; a search that runs out of nodes gives only a
    // partial path. The null tests come first, so nothing is initialised through a missing object.
    if (!w.query || dtStatusFailed(w.query->init(w.mesh.get(), 2048)) || !w.crowd ||
        !w.crowd->init(settings.maxAgents, settings.maxAgentRadius, w.mesh.get())) {
        w.Release();
        fail("could not set up the navigation crowd");
    }
    // A polygon needs the kWalk flag to be used, and none is excluded. The flags are set before
    // the copy, so the crowd's filter 0 and direct queries follow the same rule.
    w.filter.setIncludeFlags(WalkableFlagger::kWalk);
    w.filter.setExcludeFlags(0);
    *w.crowd->getEditableFilter(0) = w.filter;
    // Detour's four avoidance qualities, as its own sample tunes them; agents use "good" (2).
    dtObstacleAvoidanceParams ap = *w.crowd->getObstacleAvoidanceParams(0);
    // One row per quality: divisions, rings and depth of the velocity sampling. Other parameters
    // keep the crowd's defaults, as `ap` starts as a copy of them.
    const unsigned char quality[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        ap.velBias = 0.5f;
        ap.adaptiveDivs = quality[i][0];
        ap.adaptiveRings = quality[i][1];
        ap.adaptiveDepth = quality[i][2];
        w.crowd->setObstacleAvoidanceParams(i, &ap);
    }

    for (NavObstacle* o : w.obstacles)
        Cut(*o);
    // An update rebuilds at most one tile, so it is repeated until the cache reports no work left;
    // agents then plan on a mesh with the obstacles already cut. A failed update ends the loop,
    // which might otherwise never finish.
    for (bool upToDate = false; !upToDate;)
        if (dtStatusFailed(w.tiles->update(0.f, w.mesh.get(), &upToDate))) break;
    // Reached only when the build succeeded, so failed attempts are not counted.
    ++_builds;
    // Corridors do not survive a new mesh: every agent plans afresh to where it was going. Agents
    // of a level on its way out stay out of the crowd until they go.
    for (NavAgent* a : w.agents) {
        if (a->object().IsDestroying()) continue;
        // An agent must be in the new crowd before Repath can give it a path there.
        AddToCrowd(*a, a->transform().position());
        Repath(*a);
    }
}

} // namespace engine
