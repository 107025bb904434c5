/*
 * Stops a level whose navigation geometry is not finite or covers more tiles than the limits
 * allow, with an error that names the objects to look at. NavGeometryReach::Add records which
 * object sets each horizontal extreme; CheckNavTileable decides from the geometry itself and uses
 * that record, when given, only to word the message.
 */
#include "platform/navigation/NavBuildLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Errors.h"
#include "platform/navigation/NavInputGeometry.h"

namespace engine {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Number(double v, const char* unit) {
    char text[40];
    std::snprintf(text, sizeof(text), "%.6g%s", v, unit);
    return text;
}

} // namespace

// Height is ignored: index 0 is x and index 1 is z. A box that is not finite is left out of the
// extremes, and only the first such name is kept. On equal extremes the earlier object keeps its
// name.
void NavGeometryReach::Add(const glm::vec3& lo, const glm::vec3& hi, const std::string& name) {
    if (!Finite(lo) || !Finite(hi)) {
        if (notFinite.empty()) notFinite = name;
        return;
    }
    const glm::vec2 l(lo.x, lo.z), h(hi.x, hi.z);
    for (int k = 0; k < 2; ++k) {
        if (l[k] < min[k]) min[k] = l[k], minName[k] = name;
        if (h[k] > max[k]) max[k] = h[k], maxName[k] = name;
    }
}

void CheckNavTileable(const std::string& levelName, const NavInputGeometry& g, const NavBuildSettings& settings,
                      const NavGeometryReach* reach) {
    const auto& v = g.vertices();
    const bool finite = std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
    const glm::vec3 lo = g.boundsMin(), hi = g.boundsMax();
    const double tileWorld = static_cast<double>(settings.tileSize) * settings.cellSize;
    const double spanX = static_cast<double>(hi.x) - lo.x, spanZ = static_cast<double>(hi.z) - lo.z;
    const double maxTiles = static_cast<double>(1 << kNavMaxTileBits) / kNavLayersPerTile;
    // Partial tiles count whole on each axis: with 10 m tiles, 100.5 m by 30 m makes 11 * 3 = 33.
    // Doubles keep a huge span from overflowing an integer.
    const double tiles = finite ? std::ceil(spanX / tileWorld) * std::ceil(spanZ / tileWorld) : 0.0;
    if (finite && tiles <= maxTiles) return;

    std::string why = "the navigation geometry ";
    if (!finite) {
        why += "has a position or size that is not a finite number";
        if (reach && !reach->notFinite.empty()) why += " (on '" + reach->notFinite + "')";
    } else {
        why += "spans " + Number(spanX, " m") + " by " + Number(spanZ, " m") + ", " + Number(tiles, "") +
               " tiles of " + Number(tileWorld, " m") + "; at most " + Number(maxTiles, "") + " fit (about " +
               Number(std::sqrt(maxTiles) * tileWorld, " m") + " a side)";
        if (reach) {
            // Names the two objects at the ends of the longer side; x is taken when both are
            // equal.
            const int k = spanX >= spanZ ? 0 : 1;
            const char* axis = k == 0 ? " at x = " : " at z = ";
            why += "; it reaches from '" + reach->minName[k] + "'" + axis + Number(reach->min[k], " m") + " to '" +
                   reach->maxName[k] + "'" + axis + Number(reach->max[k], " m");
        }
    }
    throw InvalidOperationException("Level '" + levelName + "': " + why +
                                    " (a stray or oversized collider on a NavSurface or NavStatic object?)");
}

} // namespace engine
