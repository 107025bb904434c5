// The trigger pairs' touching test: boxes, spheres and capsules, each pair just touching, just apart
// and deep inside, rotated boxes included, in both argument orders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ShapeOverlap.h"

using engine::ShapesTouch;
using engine::WorldShape;

namespace physics_test {
namespace {

// Two half extents of 0.5 m at right angles give sqrt(0.25 + 0.25), about 0.7071 m. The cases add
// the other shape's reach to it: a cube turned about Y meets an unturned one on the x axis at
// 0.7071 + 0.5 = 1.2071 m between centres.
const float kDiagonal = std::sqrt(0.5f); // a unit box's half diagonal, turned 45°

// glm::angleAxis expects a unit axis, so a caller with a slanted axis must normalise it first, as
// the TiltedBothWays row does. The matrix's columns are the box's own axes after the turn.
glm::mat3 Turned(float degrees, const glm::vec3& axis) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), axis));
}
// Half a metre each way unless said otherwise.
WorldShape Cube(const glm::vec3& at, const glm::mat3& axes = glm::mat3(1.f), float half = 0.5f) {
    // One half extent serves all three axes, so the default is a cube with 1 m sides, and two
    // unturned ones meet exactly when their centres are 0.5 + 0.5 = 1 m apart.
    return WorldShape::Box(at, axes, glm::vec3(half));
}
WorldShape Ball(const glm::vec3& at, float radius) {
    return WorldShape::Sphere(at, radius);
}
WorldShape Pill(const glm::vec3& from, const glm::vec3& to, float radius) {
    // WorldShape::Capsule is given the middle and a half vector, so ends at -0.5 and 0.5 on Y
    // become the origin and (0, 0.5, 0).
    return WorldShape::Capsule(0.5f * (from + to), 0.5f * (to - from), radius);
}

struct TouchCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within the table and
    // made of letters, digits and underscores.
    std::string name;
    WorldShape a, b;
    // Exact contact counts as touching: FacesMeet puts the cubes precisely 1 m apart and expects
    // true.
    bool touching;
};

class Touching : public ::testing::TestWithParam<TouchCase> {};

TEST_P(Touching, AnswersTheSameInBothOrders) {
    const TouchCase& c = GetParam();
    // EXPECT rather than ASSERT, so when this order fails the swapped one is still checked, and
    // the report shows whether one order or both are wrong.
    EXPECT_EQ(ShapesTouch(c.a, c.b), c.touching);
    EXPECT_EQ(ShapesTouch(c.b, c.a), c.touching);
}

// Unit length matters: X * d then places a centre exactly d metres from the origin, and the axes
// can go straight into Turned.
const glm::vec3 X{1.f, 0.f, 0.f}, Y{0.f, 1.f, 0.f}, Z{0.f, 0.f, 1.f};
const glm::vec3 O{0.f};
// Just over and just under a boundary; sizes are in metres, so a millimetre is far above rounding.
constexpr float kMm = 1e-3f;
// The capsule below passes the box's corner edge at x + y = 1: 0.3 m away at its closest.
const float kCornerLine = 1.f + 0.3f * std::sqrt(2.f);

// Many rows come in twos, 1 mm to either side of a boundary worked out by hand. Crossed edges meet
// at 2 * 0.7071 = 1.4142 m between centres. For the corner edge, the capsule's line is x + y =
// 1.4243 and the corner lies at (0.5, 0.5), so the distance is 0.4243 / sqrt(2) = 0.3 m: radius
// 0.301 touches and 0.299 does not.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Touching,
    ::testing::Values(
        // Box and box.
        TouchCase{"FacesMeet", Cube(O), Cube(X), true},
        TouchCase{"FacesApart", Cube(O), Cube(X * (1.f + kMm)), false},
        TouchCase{"SmallInsideLarge", Cube(O, glm::mat3(1.f), 3.f), Cube(Y * 0.5f), true},
        TouchCase{"TurnedCornerIntoFace", Cube(O, Turned(45.f, Y)), Cube(X * (kDiagonal + 0.5f - kMm)), true},
        TouchCase{"TurnedCornerShortOfFace", Cube(O, Turned(45.f, Y)), Cube(X * (kDiagonal + 0.5f + kMm)),
                  false},
        // Crossed edges: only the cross product of the two edges separates them.
        TouchCase{"CrossedEdgesMeet", Cube(O, Turned(45.f, Z)), Cube(Y * (2.f * kDiagonal - kMm), Turned(45.f, X)),
                  true},
        TouchCase{"CrossedEdgesApart", Cube(O, Turned(45.f, Z)),
                  Cube(Y * (2.f * kDiagonal + kMm), Turned(45.f, X)), false},
        TouchCase{"TiltedBothWays", Cube(O, Turned(30.f, glm::normalize(glm::vec3(1.f, 2.f, 3.f)))),
                  Cube({0.9f, 0.3f, 0.2f}, Turned(-50.f, glm::normalize(glm::vec3(3.f, -1.f, 1.f)))), true},
        TouchCase{"FloorUnderAZone", WorldShape::Box({0.f, -0.5f, 0.f}, glm::mat3(1.f), {15.5f, 0.5f, 12.5f}),
                  WorldShape::Box({4.f, 1.f, 3.f}, glm::mat3(1.f), {1.f, 1.f, 1.f}), true},
        // Box and sphere.
        TouchCase{"SphereOnFace", Cube(O), Ball(X, 0.5f), true},
        TouchCase{"SphereOffFace", Cube(O), Ball(X * (1.f + kMm), 0.5f), false},
        TouchCase{"SphereAtCorner", Cube(O), Ball(glm::vec3(0.85f, 0.85f, 0.f), 0.5f), true},   // 0.495 m
        TouchCase{"SphereOffCorner", Cube(O), Ball(glm::vec3(0.86f, 0.86f, 0.f), 0.5f), false}, // 0.509 m
        TouchCase{"SphereDeepInside", Cube(O, glm::mat3(1.f), 2.f), Ball(Z * 0.3f, 0.25f), true},
        TouchCase{"SphereAtTurnedCorner", Cube(O, Turned(45.f, Y)), Ball(X * (kDiagonal + 0.5f - kMm), 0.5f),
                  true},
        TouchCase{"SphereOffTurnedCorner", Cube(O, Turned(45.f, Y)), Ball(X * (kDiagonal + 0.5f + kMm), 0.5f),
                  false},
        // Sphere and sphere.
        TouchCase{"SpheresMeet", Ball(O, 0.5f), Ball(X, 0.5f), true},
        TouchCase{"SpheresApart", Ball(O, 0.5f), Ball(X * (1.f + kMm), 0.5f), false},
        TouchCase{"SphereInSphere", Ball(O, 2.f), Ball(Y * 0.5f, 0.1f), true},
        // Capsule and sphere.
        TouchCase{"SphereAtCapsuleSide", Pill(-Y * 0.5f, Y * 0.5f, 0.25f), Ball(X * (0.5f - kMm), 0.25f), true},
        TouchCase{"SphereOffCapsuleSide", Pill(-Y * 0.5f, Y * 0.5f, 0.25f), Ball(X * (0.5f + kMm), 0.25f), false},
        TouchCase{"SphereAtCapsuleCap", Pill(-Y * 0.5f, Y * 0.5f, 0.25f), Ball(Y * (1.f - kMm), 0.25f), true},
        TouchCase{"SphereBesideCapsuleCap", Pill(-Y * 0.5f, Y * 0.5f, 0.25f), Ball({0.5f, 0.6f, 0.f}, 0.25f),
                  false}, // 0.51 m from the cap's centre
        // Capsule and capsule.
        TouchCase{"ParallelCapsulesMeet", Pill(O, Y, 0.5f), Pill(X * (1.f - kMm), X * (1.f - kMm) + Y, 0.5f), true},
        TouchCase{"ParallelCapsulesApart", Pill(O, Y, 0.5f), Pill(X * (1.f + kMm), X * (1.f + kMm) + Y, 0.5f), false},
        TouchCase{"CrossedCapsulesMeet", Pill(-X, X, 0.5f), Pill(Y * (1.f - kMm) - Z, Y * (1.f - kMm) + Z, 0.5f),
                  true},
        TouchCase{"CrossedCapsulesApart", Pill(-X, X, 0.5f), Pill(Y * (1.f + kMm) - Z, Y * (1.f + kMm) + Z, 0.5f),
                  false},
        TouchCase{"CapsulesEndToEnd", Pill(O, Y, 0.25f), Pill(Y * (1.5f + kMm), Y * 3.f, 0.25f), false},
        // Capsule and box.
        TouchCase{"CapsuleLyingOnBox", Cube(O), Pill({-2.f, 0.75f, 0.f}, {2.f, 0.75f, 0.f}, 0.25f), true},
        TouchCase{"CapsuleOverBox", Cube(O), Pill({-2.f, 0.75f + kMm, 0.f}, {2.f, 0.75f + kMm, 0.f}, 0.25f),
                  false},
        TouchCase{"CapsuleThroughBox", Cube(O), Pill(-Z * 3.f, Z * 3.f, 0.1f), true},
        TouchCase{"CapsulePastCornerEdgeNear", Cube(O), Pill(X * kCornerLine, Y * kCornerLine, 0.3f + kMm), true},
        TouchCase{"CapsulePastCornerEdgeFar", Cube(O), Pill(X * kCornerLine, Y * kCornerLine, 0.3f - kMm), false},
        TouchCase{"CapsuleBesideTurnedBox", Cube(O, Turned(45.f, Y)),
                  Pill(X * (kDiagonal + 0.3f - kMm), X * (kDiagonal + 0.3f - kMm) + Y * 2.f, 0.3f), true},
        TouchCase{"CapsuleShortOfTurnedBox", Cube(O, Turned(45.f, Y)),
                  Pill(X * (kDiagonal + 0.3f + kMm) - Y, X * (kDiagonal + 0.3f + kMm) + Y * 2.f, 0.3f), false},
        TouchCase{"CapsuleEndOnTurnedEdge", Cube(O, Turned(45.f, Z)),
                  Pill(Y * (kDiagonal + 0.2f - kMm), Y * 3.f, 0.2f), true}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

} // namespace
} // namespace physics_test
