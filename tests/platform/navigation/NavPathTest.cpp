// Path queries on the mesh, and the level sizes the mesh builder refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NavFixture.h"
#include "platform/base/Errors.h"
#include "platform/navigation/NavInputGeometry.h"
#include "platform/navigation/NavStatic.h"

namespace {

using engine::NavPathStatus;
using navtest::Navigation;

// Starts at the second corner, so an empty list or a single corner gives 0.
float Length(const std::vector<glm::vec3>& corners) {
    float length = 0.f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

TEST_F(Navigation, FindPathGivesTheCornersAroundAWallFromStartToEnd) {
    std::vector<glm::vec3> corners;
    EXPECT_EQ(nav.FindPath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, corners), NavPathStatus::Invalid) << "no mesh yet";
    EXPECT_TRUE(corners.empty());

    Floor();
    // The wall covers z from -6 to 6 on the line between start and goal, so the way round must
    // pass one of its ends.
    Block("Wall", {0.f, 1.f, 0.f}, {1.f, 2.f, 12.f})->AddComponent<engine::NavStatic>();
    Block("Pen", {8.f, 1.f, 8.f}, {6.f, 2.f, 6.f})->AddComponent<engine::NavStatic>();
    nav.Build();
    const glm::vec3 from(-5.f, 0.f, 0.f), to(5.f, 0.f, 0.f);
    ASSERT_EQ(nav.FindPath(from, to, corners), NavPathStatus::Complete);
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_LT(glm::distance(corners.front(), from), 0.05f);
    EXPECT_LT(glm::distance(corners.back(), to), 0.05f);
    // From (-5, 0) to the wall's end at (0, 6) is the root of 25 + 36, about 7.81 m, and the same
    // again to the goal: 15.62 m, less 0.5 for slack. The straight line is only 10 m.
    EXPECT_GT(Length(corners), 2.f * std::sqrt(25.f + 36.f) - 0.5f) << "round the wall's end, 6 m out";

    // An agent walking the same way plans the same corners.
    engine::NavAgent* agent = Agent(from);
    ASSERT_TRUE(agent->SetDestination(to));
    // One step lets the agent plan. It has barely moved by then, so its remaining distance can be
    // held against the length of the whole path.
    world.Step();
    ASSERT_EQ(agent->corners().size(), corners.size());
    EXPECT_NEAR(agent->remainingDistance(), Length(corners), 0.05f);

    EXPECT_EQ(nav.FindPath(from, {40.f, 0.f, 40.f}, corners), NavPathStatus::Invalid) << "off the mesh";
    // `corners` still held the path found above, so this shows that a failed query clears the list
    // and leaves no stale route behind.
    EXPECT_TRUE(corners.empty());
}

TEST_F(Navigation, FindPathToAPlaceCutOffEndsAtTheNearestReachablePoint) {
    Floor(12.f);
    Floor(12.f, {20.f, 0.f, 0.f});
    nav.Build();
    std::vector<glm::vec3> corners;
    // A partial result still fills the corners. They lead to the closest point that can be
    // reached, not to the goal.
    ASSERT_EQ(nav.FindPath({-3.f, 0.f, 0.f}, {20.f, 0.f, 0.f}, corners), NavPathStatus::Partial);
    ASSERT_FALSE(corners.empty());
    EXPECT_NEAR(corners.back().x, 5.5f, 0.3f) << "the near floor's edge, less the agent radius";
}

TEST_F(Navigation, RemainingDistanceAndCornersStayTrueAlongAWindingWalk) {
    // The floor covers -16 to 16. Walls 26 m long, shifted 3 m either way, end flush with one edge
    // and leave 6 m open at the other: the first and third are open from x = -16 to -10, the
    // second from 10 to 16.
    Floor(32.f);
    // Three walls, each open at alternate ends: the path winds through six corners and more.
    for (int i = 0; i < 3; ++i)
        Block("Wall", {i % 2 == 0 ? 3.f : -3.f, 1.f, -6.f + 6.f * static_cast<float>(i)}, {26.f, 2.f, 0.6f})
            ->AddComponent<engine::NavStatic>();
    nav.Build();
    engine::NavAgent* agent = Agent({0.f, 0.f, -12.f});
    const glm::vec3 goal(0.f, 0.f, 12.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    // Counts only the frames that were measured, so the check after the walk shows that the lambda
    // really compared paths and did not return early throughout.
    int frames = 0;
    // Infinity lets the first measured frame pass the check against growing.
    float before = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Walk(agent, 30.f, [&] {
        // While a plan is pending there is no settled path to hold the agent to.
        if (agent->pathPending()) return;
        ++frames;
        const auto& corners = agent->corners();
        // Guards front() and back(), which must not be called on an empty list. ASSERT returns
        // from the lambda only, so the walk itself goes on.
        ASSERT_GE(corners.size(), 1u);
        EXPECT_LT(glm::distance(corners.front(), agent->transform().position()), 1e-3f);
        EXPECT_LT(glm::distance(corners.back(), agent->destination()), 1e-3f);
        const float remaining = agent->remainingDistance();
        EXPECT_NEAR(remaining, Length(corners), 1e-3f);
        // A path can't be shorter than the straight line to its goal. The small term absorbs float
        // rounding.
        EXPECT_GE(remaining, glm::distance(agent->transform().position(), goal) - 1e-3f);
        // Walking on shortens it; a shortcut the crowd finds shortens it at once. It never grows.
        EXPECT_LE(remaining, before + 0.01f) << "frame " << frames;
        before = remaining;
    }));
    EXPECT_GT(frames, 200);
    EXPECT_GT(agent->corners().size(), 0u);
}

struct TooBig {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*make)(engine::testing::TestWorld&);
    const char* reason;  // what the message says is wrong
    const char* culprit; // the object it names
};

class TooBigLevels : public Navigation, public ::testing::WithParamInterface<TooBig> {};

TEST_P(TooBigLevels, AreRefusedNamingTheLevelAndTheCollider) {
    // With a good floor in place the level would build, so the refusal has to come from the
    // collider that `make` adds.
    Floor();
    GetParam().make(world);
    try {
        nav.Build(GetParam().name);
        // Reached only if Build did not throw. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "built";
    } catch (const engine::InvalidOperationException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(std::string("Level '") + GetParam().name + "'"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().reason), std::string::npos) << what;
        EXPECT_NE(what.find(std::string("'") + GetParam().culprit + "'"), std::string::npos) << what;
    }
    // A refused build must not leave half a mesh that agents could start to use.
    EXPECT_FALSE(nav.built());
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, TooBigLevels,
    ::testing::Values(
        TooBig{"Continent",
               [](engine::testing::TestWorld& w) {
                   // Both sides are two million metres, which default float formatting with six
                   // digits prints as 2e+06. The expected text depends on that form.
                   navtest::Block(w, "Plain", {0.f, -0.5f, 0.f}, {2e6f, 1.f, 2e6f})
                       ->AddComponent<engine::NavSurface>();
               },
               "spans 2e+06 m by 2e+06 m", "Plain"},
        TooBig{"Stray",
               [](engine::testing::TestWorld& w) {
                   // Only 1 m in size, but 3e9 m out. The level's extent is stretched by where it
                   // stands, so the message must name this pillar and not the ordinary floor.
                   navtest::Block(w, "Lost Pillar", {3e9f, 1.f, 0.f}, glm::vec3(1.f))
                       ->AddComponent<engine::NavStatic>();
               },
               "tiles of 6.4 m", "Lost Pillar"},
        TooBig{"Nowhere",
               [](engine::testing::TestWorld& w) {
                   // Comparisons with NaN are false, so a plain "larger than the limit" check
                   // would let it through. It needs a check of its own.
                   const float nan = std::numeric_limits<float>::quiet_NaN();
                   navtest::Block(w, "Glitch", {nan, 0.f, 0.f}, glm::vec3(1.f))
                       ->AddComponent<engine::NavSurface>();
               },
               "not a finite number", "Glitch"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationInput, HugeGeometryGivenDirectlyIsRefusedToo) {
    engine::testing::TestWorld world;
    engine::NavInputGeometry geometry;
    // This geometry comes without scene objects, so there is no collider to name and only the
    // level's name is looked for in the message.
    geometry.AddBox({0.f, -0.5f, 0.f}, {1e8f, 0.5f, 1e8f}, glm::quat(1.f, 0.f, 0.f, 0.f),
                    engine::NavInputGeometry::Area::Walkable);
    try {
        world.navigation().Build("Tool", geometry);
        FAIL() << "built";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Level 'Tool': the navigation geometry spans"), std::string::npos)
            << e.what();
    }
}

} // namespace
