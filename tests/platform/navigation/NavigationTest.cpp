// Navigation: building a level's mesh, agents walking it, obstacles coming and going.
#include <gtest/gtest.h>

#include <string>

#include "NavFixture.h"
#include "platform/base/Errors.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavDebugSink.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"

using engine::NavAgent;
using engine::NavObstacle;
using engine::SceneObject;

namespace {

using navtest::Block;
using navtest::Footprint;
using navtest::Navigation;

TEST_F(Navigation, AgentWalksAroundAStaticWallAndArrivesWithinItsStoppingDistance) {
    Floor();
    // The wall reaches from z = -6 to 6 and is 1 m thick, which is the footprint checked during
    // the walk.
    Block("Wall", {0.f, 1.f, 0.f}, {1.f, 2.f, 12.f})->AddComponent<engine::NavStatic>();
    nav.Build("Yard");
    NavAgent* agent = Agent({-5.f, 0.f, 0.f});
    const glm::vec3 goal(5.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    // Planning is left to the step: the path is looked at only after it, not straight after
    // SetDestination.
    world.Step();
    ASSERT_TRUE(agent->hasPath());
    const auto corners = agent->corners();
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_LT(glm::distance(corners.front(), agent->transform().position()), 0.01f);
    EXPECT_LT(glm::distance(corners.back(), goal), 0.2f);
    EXPECT_EQ(agent->pathStatus(), engine::NavPathStatus::Complete);

    const Footprint wall{-0.5f, 0.5f, -6.f, 6.f};
    bool crossed = false;
    ASSERT_TRUE(Walk(agent, 20.f, [&] { crossed |= wall.Contains(agent->transform().position(), 0.2f); }));
    EXPECT_FALSE(crossed);
    // Keeps running after arrival, so an agent that drifts, creeps or is pushed off its goal
    // afterwards is caught by the checks below.
    world.RunFor(0.5f);
    EXPECT_LT(glm::distance(agent->transform().position(), goal), agent->stoppingDistance() + 0.05f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    EXPECT_LT(agent->remainingDistance(), agent->stoppingDistance()) << "stays arrived";
}

// The parameter is the stopping distance, handed to Agent as its second argument.
class StoppingDistance : public Navigation, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistance, ArrivalStopsDeadInsideIt) {
    Floor();
    nav.Build("Yard");
    NavAgent* agent = Agent({-6.f, 0.f, 2.f}, GetParam());
    const glm::vec3 goal(6.f, 0.f, -2.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    ASSERT_TRUE(Walk(agent, 10.f));
    world.RunFor(0.3f);
    const float sd = GetParam();
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    // An exact comparison is fine here, as 0.f comes unchanged from the list of values.
    if (sd == 0.f) {
        // What a strict "remaining < stopping distance" check needs at zero: nothing left at all.
        EXPECT_EQ(agent->remainingDistance(), 0.f);
        EXPECT_LE(agent->corners().size(), 1u);
    } else {
        EXPECT_LT(agent->remainingDistance(), sd);
        // Together the two checks frame the stop. With a stopping distance of 2, less than 2 m of
        // path may remain, yet the agent must stand more than 1 m from the goal. With 0.5 the
        // limits are 0.5 and 0.25.
        EXPECT_GT(glm::distance(agent->transform().position(), goal), sd * 0.5f)
            << "it stopped short, not on top";
    }
}

INSTANTIATE_TEST_SUITE_P(Navigation, StoppingDistance, ::testing::Values(0.f, 0.5f, 2.f));

TEST_F(Navigation, ObstacleSwitchedOnMidWalkIsWalkedAroundAndSwitchedOffIsOpenAgain) {
    Floor();
    SceneObject* crate = world.Make("Crate");
    crate->transform().SetPosition({0.f, 1.f, 0.f});
    auto* obstacle = crate->AddComponent<NavObstacle>();
    // Around the crate's position this covers x from -0.5 to 0.5 and z from -4 to 4, across the
    // straight line to the goal.
    obstacle->SetSize({1.f, 2.f, 8.f});
    // Switched off before the build, so the agent first plans as if the crate were not there.
    obstacle->SetEnabled(false);
    nav.Build("Yard");
    NavAgent* agent = Agent({-8.f, 0.f, 0.f});
    const glm::vec3 goal(8.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    world.RunUntil([&] { return agent->transform().position().x > -4.f; }, 5.f);
    // Two corners are the agent's own place and the goal. This proves the first path ran through
    // the crate's place, so the detour afterwards is a real change of plan.
    ASSERT_EQ(agent->corners().size(), 2u) << "open floor: straight at the goal";

    obstacle->SetEnabled(true);
    const Footprint cut{-0.5f, 0.5f, -4.f, 4.f};
    bool crossed = false;
    ASSERT_TRUE(Walk(agent, 20.f, [&] { crossed |= cut.Contains(agent->transform().position(), 0.2f); }));
    EXPECT_FALSE(crossed);
    // The cut reaches 0.5 m to either side of the centre, so a search of 0.3 m cannot find the
    // mesh beside it.
    EXPECT_FALSE(nav.SamplePosition({0.f, 0.f, 0.f}, 0.3f)) << "the crate's place is cut out";

    obstacle->SetEnabled(false);
    // A single step has to be enough to mend the mesh. No Build or RequestRebuild is called.
    world.Step();
    EXPECT_TRUE(nav.SamplePosition({0.f, 0.f, 0.f}, 0.3f)) << "and mended once it goes";
}

TEST_F(Navigation, TransformFollowsTheAgentAndTurnsTowardItsVelocity) {
    Floor();
    nav.Build("Yard");
    NavAgent* agent = Agent({-6.f, 0.f, 0.f});
    agent->SetAngularSpeed(720.f);
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
    world.RunFor(1.f);
    const engine::Transform& t = agent->transform();
    // From -6 this asks for at least 1.5 m in the first second, which leaves room for speeding up.
    EXPECT_GT(t.position().x, -4.5f);
    EXPECT_NEAR(t.position().y, 0.f, 0.15f);
    // The walk runs along +x, so forward.x is the cosine of the angle between facing and path.
    // 0.95 allows about 18 degrees.
    EXPECT_GT(t.forward().x, 0.95f) << "facing the way it walks";
    EXPECT_NEAR(glm::length(agent->velocity()), agent->speed(), 0.2f);
}

TEST_F(Navigation, WarpPlacesAtOnceAndDropsThePathAndGameCodeMovingTheTransformKeepsIt) {
    Floor();
    nav.Build("Yard");
    NavAgent* agent = Agent({-6.f, 0.f, 0.f});
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
    world.RunFor(0.2f);

    // Moves the object behind the agent's back. The agent must take over the new place and still
    // keep its destination, unlike with Warp.
    agent->transform().SetPosition({0.f, 0.f, 5.f});
    world.Step();
    // Looser than the checks after Warp, because the agent may already have walked a little during
    // this step.
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0.f, 0.f, 5.f)), 0.2f);
    EXPECT_TRUE(agent->hasPath() || agent->pathPending()) << "moved by game code, it walks on";

    ASSERT_TRUE(agent->Warp({3.f, 0.f, -3.f}));
    // No step in between: Warp has to move the transform and drop the path before it returns.
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(3.f, 0.f, -3.f)), 0.01f);
    EXPECT_FALSE(agent->hasPath());
    // If any of the old path were left, the agent would walk off during this half second.
    world.RunFor(0.5f);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(3.f, 0.f, -3.f)), 0.01f) << "and stays";
    // Once a mesh exists, a place far from it is refused. Before the first build a destination is
    // accepted and kept instead.
    EXPECT_FALSE(agent->SetDestination({100.f, 0.f, 100.f})) << "no mesh anywhere near";
}

struct BadLevel {
    const char* name;
    void (*make)(engine::testing::TestWorld&);
    const char* reason;
};

class BadLevels : public Navigation, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevels, FailToBuildNamingTheLevel) {
    // No floor is added first, so each case is the whole level.
    GetParam().make(world);
    try {
        nav.Build(GetParam().name);
        FAIL() << "built";
    } catch (const engine::InvalidOperationException& e) {
        // The name passed to Build must come back in quotes, so a failing level can be told from
        // others in a log.
        const std::string what = e.what();
        EXPECT_NE(what.find(std::string("'") + GetParam().name + "'"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().reason), std::string::npos) << what;
    }
    EXPECT_FALSE(nav.built());
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, BadLevels,
    ::testing::Values(BadLevel{"Emptiness", [](engine::testing::TestWorld&) {}, "no walkable floor"},
                      BadLevel{"Rubble",
                               [](engine::testing::TestWorld& w) {
                                   // A NavStatic alone does not make a floor. Its flat top is not
                                   // taken as walkable, so the error is the same as for an empty
                                   // level.
                                   Block(w, "Rock", {}, glm::vec3(3.f))->AddComponent<engine::NavStatic>();
                               },
                               "no walkable floor"},
                      BadLevel{
                          "Doormat",
                          [](engine::testing::TestWorld& w) {
                              // This one does have a surface, but the mesh keeps the agent's
                              // radius away from each edge. On a mat 0.6 m wide nothing is left,
                              // which earns a message of its own.
                              Block(w, "Mat", {}, {0.6f, 0.2f, 0.6f})->AddComponent<engine::NavSurface>();
                          },
                          "leaves no navigation mesh"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts what DebugDraw describes.
class DrawCount : public engine::NavDebugSink {
public:
    void DrawPolygon(const glm::vec3*, int, const glm::vec4&) override { ++polygons; }
    // Colours are compared exactly, so this counts only lines drawn with the sink's own constants.
    // Lines in other colours are ignored.
    void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4& colour) override {
        if (colour == engine::NavDebugColours::kPath) ++pathSegments;
        if (colour == engine::NavDebugColours::kObstacle) ++obstacleEdges;
    }
    int polygons = 0, pathSegments = 0, obstacleEdges = 0;
};

TEST_F(Navigation, DebugDrawDescribesMeshObstaclesAndPaths) {
    Floor();
    SceneObject* post = world.Make("Post");
    // 4 m to the side of the agent's line, so the post adds an outline without standing in the
    // straight way to the goal.
    post->transform().SetPosition({0.f, 1.f, 4.f});
    post->AddComponent<NavObstacle>()->SetShape(NavObstacle::Shape::Cylinder);
    nav.Build("Yard");
    NavAgent* agent = Agent({-6.f, 0.f, 0.f});
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
    world.Step();
    DrawCount draw;
    nav.DebugDraw(draw);
    EXPECT_GT(draw.polygons, 4);
    // A path of n corners is drawn as n - 1 segments. Only one agent exists, so its path accounts
    // for them all.
    EXPECT_EQ(draw.pathSegments, static_cast<int>(agent->corners().size()) - 1);
    // An exact count, so a change in how a cylinder's outline is drawn has to be matched here.
    EXPECT_EQ(draw.obstacleEdges, 16);
}

} // namespace
