#pragma once
// Private to the navigation library: how large a level the tiled mesh can hold, and the check
// that refuses larger (or non-finite) input with a message naming the colliders at its far ends,
// before any size is worked out in int.

#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "platform/navigation/NavBuildSettings.h"

namespace engine {

class NavInputGeometry;

// Polygon refs pack tile and polygon into 22 bits; 14 of them for tiles leaves 256 polygons a tile.
inline constexpr int kNavMaxTileBits = 14;
// Heightfield layers one tile column may hold (floors above floors); the tile cache's sizing guess.
inline constexpr int kNavLayersPerTile = 4;

// Which colliders reach furthest out on the ground.
struct NavGeometryReach {
    glm::vec2 min{std::numeric_limits<float>::infinity()};
    glm::vec2 max{-std::numeric_limits<float>::infinity()};
    std::string minName[2], maxName[2]; // per ground axis: x, z
    std::string notFinite;              // the first collider placed or sized at infinity or NaN

    void Add(const glm::vec3& lo, const glm::vec3& hi, const std::string& name);
};

// Throws InvalidOperationException naming `levelName` when `geometry` holds a non-finite vertex or
// needs more tiles than the mesh can address; `reach` (may be null) names the culprits.
void CheckNavTileable(const std::string& levelName, const NavInputGeometry& geometry,
                      const NavBuildSettings& settings, const NavGeometryReach* reach);

} // namespace engine
