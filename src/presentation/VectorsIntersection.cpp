/*
 * Solves plane intersections with cross products, where a zero determinant means the directions
 * are parallel or one has no length.
 */
#include "presentation/VectorsIntersection.h"

#include "platform/base/Errors.h"

namespace Source::Common::Math {

namespace {
bool InUnitRange(float x) { return x >= 0.f && x <= 1.f; }
} // namespace

bool VectorsIntersection::AreSegmentsIntersecting(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2) {
    const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    if (d == 0.f) return false;
    // u is the position along A and v along B. For A (0,0)-(4,0) and B (1,-1)-(1,1), d is 8, u
    // 0.25 and v 0.5, so they meet.
    const float u = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
    if (!InUnitRange(u)) return false;
    const float v = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
    return InUnitRange(v);
}

glm::vec2 VectorsIntersection::GetLinesIntersectionPoint(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2) {
    const float d = (a2.y - a1.y) * (b2.x - b1.x) - (a2.x - a1.x) * (b2.y - b1.y);
    if (d == 0.f) throw engine::InvalidOperationException();
    // Not limited to 0..1, since the lines run on past their end points.
    const float t = ((a2.y - a1.y) * (a1.x - b1.x) - (a2.x - a1.x) * (a1.y - b1.y)) / d;
    return b1 + (b2 - b1) * t;
}

} // namespace Source::Common::Math
