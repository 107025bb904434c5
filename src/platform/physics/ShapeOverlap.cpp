#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Squared distance between segments p1q1 and p2q2 (either may be a point): the closest points by
// clamping the lines' parameters, after Ericson, Real-Time Collision Detection, 5.1.9.
float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float kPoint = 1e-12f;
    float s = 0.f, t = 0.f;
    if (a <= kPoint && e <= kPoint) return glm::dot(r, r);
    if (a <= kPoint) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kPoint) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b; // 0 when parallel: any s will do, t fixes it up
            s = denom > 0.f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    const glm::vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

// Squared distance between segment pq and a box. In the box's frame the squared distance along the
// segment is a sum of per-axis terms, each zero inside its slab and a quadratic outside: a convex
// piecewise quadratic whose pieces end where the segment crosses a face plane. Its minimum lies at a
// piece's end or at a piece's own minimum, so those are the only candidates.
float SegmentBoxDistanceSq(const glm::vec3& p, const glm::vec3& q, const WorldShape& box) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 a = toLocal * (p - box.centre);
    const glm::vec3 d = toLocal * (q - p);
    const glm::vec3& h = box.halfExtents;
    const auto at = [&](float t) {
        float sum = 0.f;
        for (int i = 0; i < 3; ++i) {
            const float excess = std::max(std::abs(a[i] + t * d[i]) - h[i], 0.f);
            sum += excess * excess;
        }
        return sum;
    };

    float ends[8] = {0.f, 1.f};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) continue;
        for (const float face : {-h[i], h[i]}) {
            const float t = (face - a[i]) / d[i];
            if (t > 0.f && t < 1.f) ends[count++] = t;
        }
    }
    for (int k = 1; k < count; ++k) // at most eight: insertion sort
        for (int m = k; m > 0 && ends[m] < ends[m - 1]; --m)
            std::swap(ends[m], ends[m - 1]);

    float best = at(1.f);
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = ends[k], t1 = ends[k + 1];
        best = std::min(best, at(t0));
        if (t1 <= t0) continue;
        // Within the piece every axis stays on one side of its slab: sum of (c + t d)^2.
        const float mid = 0.5f * (t0 + t1);
        float quad = 0.f, lin = 0.f;
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + mid * d[i];
            if (x > h[i] || x < -h[i]) {
                const float c = x > h[i] ? a[i] - h[i] : a[i] + h[i];
                quad += d[i] * d[i];
                lin += c * d[i];
            }
        }
        if (quad > 0.f) best = std::min(best, at(std::clamp(-lin / quad, t0, t1)));
    }
    return best;
}

// Separating axes: the two boxes' face normals and the nine cross products of their edges, after
// Ericson, Real-Time Collision Detection, 4.4.1.
bool BoxesTouch(const WorldShape& A, const WorldShape& B) {
    constexpr float kParallel = 1e-6f;
    // R: B's axes in A's frame; t: B's centre in A's frame. Written out: most pairs touch (a crate
    // in its zone, a zone on the floor), so all fifteen axes are usually tried.
    const glm::mat3 R = glm::transpose(A.axes) * B.axes; // R[j][i] = A.axes[i] . B.axes[j]
    const glm::mat3 absR(glm::abs(R[0]) + kParallel, glm::abs(R[1]) + kParallel, glm::abs(R[2]) + kParallel);
    const glm::vec3 t = glm::transpose(A.axes) * (B.centre - A.centre);
    const glm::vec3& a = A.halfExtents;
    const glm::vec3& b = B.halfExtents;
    // A's faces, then B's faces.
    if (std::abs(t.x) > a.x + glm::dot(b, glm::vec3(absR[0][0], absR[1][0], absR[2][0]))) return false;
    if (std::abs(t.y) > a.y + glm::dot(b, glm::vec3(absR[0][1], absR[1][1], absR[2][1]))) return false;
    if (std::abs(t.z) > a.z + glm::dot(b, glm::vec3(absR[0][2], absR[1][2], absR[2][2]))) return false;
    if (std::abs(glm::dot(t, R[0])) > glm::dot(a, absR[0]) + b.x) return false;
    if (std::abs(glm::dot(t, R[1])) > glm::dot(a, absR[1]) + b.y) return false;
    if (std::abs(glm::dot(t, R[2])) > glm::dot(a, absR[2]) + b.z) return false;
    // Edge pairs: A's axis i crossed with B's axis j. In Ericson's notation r(i, j) is R[j][i].
    const auto r = [&](int i, int j) { return R[j][i]; };
    const auto ar = [&](int i, int j) { return absR[j][i]; };
    if (std::abs(t.z * r(1, 0) - t.y * r(2, 0)) > a.y * ar(2, 0) + a.z * ar(1, 0) + b.y * ar(0, 2) + b.z * ar(0, 1))
        return false;
    if (std::abs(t.z * r(1, 1) - t.y * r(2, 1)) > a.y * ar(2, 1) + a.z * ar(1, 1) + b.x * ar(0, 2) + b.z * ar(0, 0))
        return false;
    if (std::abs(t.z * r(1, 2) - t.y * r(2, 2)) > a.y * ar(2, 2) + a.z * ar(1, 2) + b.x * ar(0, 1) + b.y * ar(0, 0))
        return false;
    if (std::abs(t.x * r(2, 0) - t.z * r(0, 0)) > a.x * ar(2, 0) + a.z * ar(0, 0) + b.y * ar(1, 2) + b.z * ar(1, 1))
        return false;
    if (std::abs(t.x * r(2, 1) - t.z * r(0, 1)) > a.x * ar(2, 1) + a.z * ar(0, 1) + b.x * ar(1, 2) + b.z * ar(1, 0))
        return false;
    if (std::abs(t.x * r(2, 2) - t.z * r(0, 2)) > a.x * ar(2, 2) + a.z * ar(0, 2) + b.x * ar(1, 1) + b.y * ar(1, 0))
        return false;
    if (std::abs(t.y * r(0, 0) - t.x * r(1, 0)) > a.x * ar(1, 0) + a.y * ar(0, 0) + b.y * ar(2, 2) + b.z * ar(2, 1))
        return false;
    if (std::abs(t.y * r(0, 1) - t.x * r(1, 1)) > a.x * ar(1, 1) + a.y * ar(0, 1) + b.x * ar(2, 2) + b.z * ar(2, 0))
        return false;
    if (std::abs(t.y * r(0, 2) - t.x * r(1, 2)) > a.x * ar(1, 2) + a.y * ar(0, 2) + b.x * ar(2, 1) + b.y * ar(2, 0))
        return false;
    return true;
}

} // namespace

WorldShape WorldShape::Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.axes = axes;
    s.halfExtents = halfExtents;
    return s;
}

WorldShape WorldShape::Sphere(const glm::vec3& centre, float radius) {
    return Capsule(centre, glm::vec3(0.f), radius);
}

WorldShape WorldShape::Capsule(const glm::vec3& centre, const glm::vec3& halfSegment, float radius) {
    WorldShape s;
    s.kind = Kind::Rounded;
    s.centre = centre;
    s.halfSegment = halfSegment;
    s.radius = radius;
    return s;
}

bool ShapesTouch(const WorldShape& a, const WorldShape& b) {
    if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Box) return BoxesTouch(a, b);
    if (a.kind == WorldShape::Kind::Box || b.kind == WorldShape::Kind::Box) {
        const WorldShape& box = a.kind == WorldShape::Kind::Box ? a : b;
        const WorldShape& round = a.kind == WorldShape::Kind::Box ? b : a;
        const float d2 =
            SegmentBoxDistanceSq(round.centre - round.halfSegment, round.centre + round.halfSegment, box);
        return d2 <= round.radius * round.radius;
    }
    const float d2 = SegmentSegmentDistanceSq(a.centre - a.halfSegment, a.centre + a.halfSegment,
                                              b.centre - b.halfSegment, b.centre + b.halfSegment);
    const float reach = a.radius + b.radius;
    return d2 <= reach * reach;
}

} // namespace engine
