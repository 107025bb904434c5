// NavigationWorld::DebugDraw: the mesh, the obstacles and the agents, for the developer overlay.

#include <cmath>

#include <DetourTileCache.h>
#include <glm/gtc/constants.hpp>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavDebugSink.h"
#include "platform/navigation/NavigationWorldImpl.h"

namespace engine {

// Works from the finished build and draws nothing before one exists. StraightPath leaves its
// corners in w.cornerVerts, one buffer shared by the agents, so each path has to be drawn before
// the next agent's is asked for.
void NavigationWorld::DebugDraw(NavDebugSink& sink) const {
    const Impl& w = *_impl;
    if (!built()) return;
    namespace colours = NavDebugColours;

    const dtNavMesh& mesh = *w.mesh;
    glm::vec3 polygon[DT_VERTS_PER_POLYGON];
    // getMaxTiles is the mesh's capacity, not the tiles in use; a free slot has no header and is
    // skipped.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // An off-mesh connection is a two-vertex polygon, while the sink is promised at least
            // three.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (int v = 0; v < poly.vertCount; ++v)
                polygon[v] = ToGlm(&tile->verts[poly.verts[v] * 3]);
            sink.DrawPolygon(polygon, poly.vertCount, colours::kMesh);
        }
    }

    const dtTileCache& tiles = *w.tiles;
    for (int i = 0; i < tiles.getObstacleCount(); ++i) {
        const dtTileCacheObstacle* ob = tiles.getObstacle(i);
        if (!ob || ob->state == DT_OBSTACLE_EMPTY || ob->state == DT_OBSTACLE_REMOVING) continue;
        // The footprint at its base, as cut (agent radius included).
        float lo[3], hi[3];
        tiles.getObstacleBounds(ob, lo, hi);
        if (ob->type == DT_OBSTACLE_CYLINDER) {
            const glm::vec3 c(ob->cylinder.pos[0], ob->cylinder.pos[1], ob->cylinder.pos[2]);
            constexpr int kSides = 16;
            // Sixteen chords of 22.5 degrees each; the last ends at s + 1 = 16, a full turn, which
            // closes the ring.
            for (int s = 0; s < kSides; ++s) {
                const float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSides;
                const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSides;
                const float r = ob->cylinder.radius;
                sink.DrawLine(c + glm::vec3(std::cos(a0) * r, 0.f, std::sin(a0) * r),
                              c + glm::vec3(std::cos(a1) * r, 0.f, std::sin(a1) * r), colours::kObstacle);
            }
        } else {
            // Bounds are axis-aligned, so a turned box shows as the rectangle around it.
            const float y = lo[1];
            const glm::vec3 corner[4] = {
                {lo[0], y, lo[2]}, {hi[0], y, lo[2]}, {hi[0], y, hi[2]}, {lo[0], y, hi[2]}};
            for (int s = 0; s < 4; ++s)
                sink.DrawLine(corner[s], corner[(s + 1) % 4], colours::kObstacle);
        }
    }

    for (const NavAgent* a : w.agents) {
        // A negative index means the agent is not in the crowd, so there is no path to look up by
        // index.
        if (a->_index < 0) continue;
        if (a->hasPath()) {
            // n corners give n - 1 segments; with n below 2 nothing is drawn.
            const int n = w.StraightPath(a->_index);
            for (int c = 1; c < n; ++c)
                sink.DrawLine(ToGlm(&w.cornerVerts[(c - 1) * 3]), ToGlm(&w.cornerVerts[c * 3]),
                              colours::kPath);
        }
        const glm::vec3 at = a->transform().position();
        // The line's length is one second of travel: at 3 m/s it is 3 m long.
        sink.DrawLine(at, at + a->velocity(), colours::kVelocity);
    }
}

} // namespace engine
