// When the navigation mesh is built: on every finished scene load (reloads too), on a rebuild
// request, on Build; destinations asked for before it exists are kept, and agents plan again after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "NavFixture.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"

namespace {

using engine::NavAgent;
using navtest::Arrived;
using navtest::Navigation;

// Sends its object's agent to `_target` from OnWake or from OnEnable, the way a level's customer
// sets out the moment it exists.
class GoThere : public engine::Component {
public:
    // Where the agent is sent. Both fields are filled from the level file through Reflect, under
    // the same keys that kYard uses.
    glm::vec3 _target{0.f};
    bool _inWake = false;
    // What SetDestination returned, kept so a test can read it after the load. It stays false if
    // neither callback ran.
    bool accepted = false;
    void Reflect(engine::Fields& f) {
        f("_target", _target);
        f("_inWake", _inWake);
    }
    // Runs even though the agent may not have enabled yet, so it exercises a request made at the
    // earliest point of an object's life.
    void OnWake() override {
        if (_inWake) Go();
    }
    void OnEnable() override {
        if (!_inWake) Go();
    }

private:
    // Needs a NavAgent on the same object, since the pointer is used unchecked. The order of the
    // two components in the level file decides which of them the loader meets first, and kYard
    // lists them both ways round.
    void Go() { accepted = GetComponent<NavAgent>()->SetDestination(_target); }
};

// A data folder of its own under the system's temp folder, gone with the test.
class DataFolder {
public:
    // Once the constructor returns, the folder exists and already holds project settings, so
    // Resources can be made on root() straight away.
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brind-nav-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // `pattern` holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _base = pattern;
        Write("levels/ProjectSettings.json", R"({"layers": ["Default"], "collisions": []})");
    }
    // Removes _base, the parent of root(), so nothing stays behind. The error_code overload
    // reports a failed removal through `ec` instead of throwing out of a destructor.
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_base, ec);
    }
    std::filesystem::path root() const { return _base / "data"; }
    // Makes the missing folders first, so a file can be written at any depth. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before a load can
    // ask for it.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::filesystem::path _base;
};

// A 24 m floor; walker A asks in OnWake (before its NavAgent has enabled), B in OnEnable.
constexpr const char* kYard = R"json({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"_size": [24, 1, 24]}}, {"type": "NavSurface"}]},
    {"name": "A", "position": [-8, 0, -4], "components": [
        {"type": "GoThere", "fields": {"_target": [8, 0, -4], "_inWake": true}},
        {"type": "NavAgent", "fields": {"_stoppingDistance": 0.3}}]},
    {"name": "B", "position": [-8, 0, 4], "components": [
        {"type": "NavAgent", "fields": {"_stoppingDistance": 0.3}},
        {"type": "GoThere", "fields": {"_target": [8, 0, 4]}}]}
]})json";

// Members are made in the order they are declared: the folder before the Resources that read it,
// and both before the world and its loader. Destruction runs backwards, so the folder outlives its
// users.
class Loading : public ::testing::Test {
protected:
    Loading() {
        // Component types have to be registered before a level naming them is loaded. GoThere is
        // this file's own type, so it is added by hand under the name used in the JSON.
        RegisterPhysicsTypes(resources.components(), resources.assets());
        RegisterNavigationTypes(resources.components(), resources.assets());
        resources.components().Register<GoThere>("GoThere");
        folder.Write("levels/Yard.json", kYard);
        folder.Write("levels/Menu.json", R"({"objects": [{"name": "Title"}]})");
        folder.Write("levels/Unfinished.json", R"json({"objects": [
            {"name": "Lonely", "components": [{"type": "NavAgent"}]}]})json");
        // Asks for the navigation before any load, so the mesh is built by the load itself.
        // MadeAfterALoadBuildsForThatLevel covers the opposite order.
        world.navigation();
    }
    // Looks the object up afresh on each call, because a reload replaces it. The name must exist
    // in the current scene, since Find's result is used unchecked.
    NavAgent* Walker(const char* name) { return world.scene().Find(name)->GetComponent<NavAgent>(); }
    // Loads asynchronously, as the game does, until the new scene is in.
    void Load(const char* scene) {
        // ASSERT macros leave by a plain return, so this helper has to return void, and a failure
        // in it ends the helper rather than the test that called it.
        auto op = loader.LoadSceneAsync(scene);
        ASSERT_TRUE(world.RunUntil([&] { return op->isDone(); }, 2.f));
        ASSERT_FALSE(op->failed());
    }
    bool BothArrive() {
        return world.RunUntil([&] { return Arrived(*Walker("A")) && Arrived(*Walker("B")); }, 10.f);
    }

    DataFolder folder;
    engine::Resources resources{folder.root()};
    engine::testing::TestWorld world;
    engine::SceneLoader& loader = world.Own(std::make_unique<engine::SceneLoader>(world.scene(), resources));
};

TEST_F(Loading, DestinationsAskedForInOnWakeAndOnEnableOfALoadedLevelAreWalked) {
    Load("Yard");
    // Checked with no Step in between, so a build put off to the next frame would fail here.
    EXPECT_TRUE(world.navigation().built()) << "built as the load finished, not a frame later";
    EXPECT_TRUE(world.scene().Find("A")->GetComponent<GoThere>()->accepted);
    EXPECT_TRUE(world.scene().Find("B")->GetComponent<GoThere>()->accepted);
    EXPECT_TRUE(BothArrive());
    // The goal is x = 8 and the stopping distance 0.3, so 0.35 leaves 5 cm of slack.
    EXPECT_NEAR(Walker("A")->transform().position().x, 8.f, 0.35f);
}

TEST_F(Loading, ReloadingTheSameLevelBuildsItsMeshAfresh) {
    Load("Yard");
    // The map grows in play: a floor beyond the yard, joined by a rebuild...
    engine::SceneObject* annex = navtest::Block(world, "Annex", {20.f, -0.5f, 0.f}, {16.f, 1.f, 8.f});
    annex->AddComponent<engine::NavSurface>();
    world.navigation().RequestRebuild();
    world.Step();
    // This point lies 10 m past the yard's edge, so only the annex can answer for it. That makes
    // it a clean sign of which mesh is in use.
    ASSERT_TRUE(world.navigation().SamplePosition({22.f, 0.f, 0.f}, 0.3f));
    // Read after the rebuild, so the reload below has to account for exactly one more.
    const int builds = world.navigation().builds();

    // ...is not part of the level file: loading it again must leave it out.
    Load("Yard");
    world.Step(); // the annex goes with the old scene at the end of the load's frame
    // One build for the reload, and none for the annex leaving with the old scene.
    EXPECT_EQ(world.navigation().builds(), builds + 1);
    EXPECT_FALSE(world.navigation().SamplePosition({22.f, 0.f, 0.f}, 0.3f)) << "the old mesh was kept";
    EXPECT_TRUE(BothArrive());
}

TEST_F(Loading, ASceneWithoutNavigationHasNoMeshAndALevelWithoutFloorSaysSo) {
    // The yard comes first so that there is a mesh to lose. Menu has no navigation components, so
    // having no mesh is no error there, while Unfinished has an agent with nothing to walk on and
    // must explain itself.
    Load("Yard");
    Load("Menu");
    EXPECT_FALSE(world.navigation().built()) << "the yard's mesh left with the yard";
    EXPECT_EQ(world.navigation().lastBuildError(), "");

    // Load also asserts that the operation did not fail, so a level without a mesh still loads.
    Load("Unfinished");
    EXPECT_FALSE(world.navigation().built());
    const std::string why = world.navigation().lastBuildError();
    EXPECT_NE(why.find("'Unfinished'"), std::string::npos) << why;
    EXPECT_NE(why.find("no walkable floor"), std::string::npos) << why;
    EXPECT_TRUE(Walker("Lonely")->SetDestination({1.f, 0.f, 1.f})) << "kept for a mesh to come";
    EXPECT_TRUE(Walker("Lonely")->pathPending());
}

TEST(TestWorldNavigation, MadeAfterALoadBuildsForThatLevel) {
    DataFolder folder;
    engine::Resources resources{folder.root()};
    RegisterPhysicsTypes(resources.components(), resources.assets());
    RegisterNavigationTypes(resources.components(), resources.assets());
    resources.components().Register<GoThere>("GoThere");
    folder.Write("levels/Yard.json", kYard);
    engine::testing::TestWorld world;
    // Only physics exists during the load. The first call to navigation() comes after it and must
    // build for the level already in place.
    world.physics();
    world.Own(std::make_unique<engine::SceneLoader>(world.scene(), resources)).LoadScene("Yard");
    EXPECT_TRUE(world.navigation().built());
    NavAgent* b = world.scene().Find("B")->GetComponent<NavAgent>();
    // Asks again itself, so the result does not rest on what GoThere requested while no navigation
    // had been made.
    ASSERT_TRUE(b->SetDestination({8.f, 0.f, 4.f}));
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(*b); }, 10.f));
}

// --- In code --------------------------------------------------------------------------------------

TEST_F(Navigation, ADestinationAskedForBeforeTheMeshIsWalkedOnceItIsBuilt) {
    NavAgent* agent = Agent({-6.f, 0.f, 0.f});
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    // Some frames pass without a mesh, so the request has to survive updates and not just the call
    // that made it.
    world.RunFor(0.2f);
    NavAgent* warped = Agent({-6.f, 0.f, 4.f});
    ASSERT_TRUE(warped->SetDestination({6.f, 0.f, 4.f}));
    // The warp returns false yet still moves the object, as the last check shows: after the build
    // and the other agent's whole walk it still stands at x = -4, not at -6.
    EXPECT_FALSE(warped->Warp({-4.f, 0.f, 4.f})) << "no mesh to place it on yet";
    EXPECT_FALSE(warped->pathPending()) << "a warp drops the destination, waiting or not";
    Floor();
    nav.Build();
    EXPECT_TRUE(Walk(agent, 10.f));
    EXPECT_FALSE(warped->hasPath());
    EXPECT_LT(glm::distance(warped->transform().position(), glm::vec3(-4.f, 0.f, 4.f)), 0.01f);
}

struct RebuildCase {
    const char* name;
    bool arrivedFirst; // the agent waits at its destination when the mesh is rebuilt
};

// Joins the shared fixture with a parameter, so GetParam() works beside `nav`, `world` and the
// helpers.
class Rebuild : public Navigation, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, AgentsPlanAgainSoAWaitForArrivalEnds) {
    Floor();
    nav.Build();
    NavAgent* agent = Agent({-8.f, 0.f, 0.f});
    const glm::vec3 goal(8.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    if (GetParam().arrivedFirst)
        ASSERT_TRUE(Walk(agent, 10.f));
    else
        world.RunFor(1.f);

    nav.RequestRebuild();
    nav.RequestRebuild(); // one build for both
    // Read after both requests and before the step. A request that built at once would already be
    // counted here, and the check for one more build would fail.
    const int builds = nav.builds();
    world.Step();
    EXPECT_EQ(nav.builds(), builds + 1);
    // Holds for the arrived agent too. Game code that waits for arrival needs a path to measure,
    // so an agent left with none would keep it waiting.
    EXPECT_TRUE(agent->hasPath() || agent->pathPending()) << "the path was dropped";
    EXPECT_TRUE(Walk(agent, 10.f));
    EXPECT_LT(glm::distance(agent->transform().position(), goal), agent->stoppingDistance() + 0.05f);
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Navigation, Rebuild,
                         ::testing::Values(RebuildCase{"Walking", false}, RebuildCase{"Arrived", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, AMapAreaThatOpensIsWalkableAfterARebuild) {
    // The first floor covers x from -6 to 6 and the second from 14 to 26.
    Floor(12.f);
    Floor(12.f, {20.f, 0.f, 0.f}); // across a 8 m gap
    nav.Build();
    NavAgent* agent = Agent({-3.f, 0.f, 0.f});
    const glm::vec3 goal(20.f, 0.f, 0.f);
    std::vector<glm::vec3> corners;
    // Partial rather than Invalid: the goal is on the mesh, but on a piece that cannot be reached
    // from the start.
    EXPECT_EQ(nav.FindPath(agent->transform().position(), goal, corners), engine::NavPathStatus::Partial);
    ASSERT_TRUE(agent->SetDestination(goal));
    world.RunFor(3.f);
    EXPECT_LT(agent->transform().position().x, 6.f) << "stuck at the edge of its own floor";

    // The bridge is bought: a floor collider added in play, then a rebuild at the frame's end.
    Block("Bridge", {10.f, -0.5f, 0.f}, {10.f, 1.f, 4.f})->AddComponent<engine::NavSurface>();
    // The bridge runs from x = 5 to 15 and so overlaps each floor by 1 m. SetDestination is not
    // called again: the agent, stopped at the edge, must plan on to its old goal by itself.
    nav.RequestRebuild();
    EXPECT_TRUE(Walk(agent, 10.f));
    EXPECT_GT(agent->transform().position().x, 19.f);
}

struct CarveCase {
    const char* name;
    bool createdInPlay; // a station bought mid-walk, rather than one switched on
};

class Carving : public Navigation, public ::testing::WithParamInterface<CarveCase> {};

TEST_P(Carving, AnObstacleArrivingMidWalkIsWalkedAround) {
    Floor();
    engine::NavObstacle* obstacle = nullptr;
    // Captures by reference, so `obstacle` is set whichever moment the case picks for calling it.
    const auto place = [&] {
        engine::SceneObject* station = world.Make("Station");
        station->transform().SetPosition({0.f, 1.f, 0.f});
        obstacle = station->AddComponent<engine::NavObstacle>();
        obstacle->SetSize({2.f, 2.f, 8.f});
    };
    if (!GetParam().createdInPlay) {
        // Switched off before the build, so the mesh starts whole and the first path runs straight
        // through the station's place.
        place();
        obstacle->SetEnabled(false);
    }
    nav.Build();
    NavAgent* agent = Agent({-8.f, 0.f, 0.f});
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, 0.f}));
    // At x = -4 the agent is 3 m short of the obstacle's near side at -1, so the obstacle lands on
    // a path already being walked.
    world.RunUntil([&] { return agent->transform().position().x > -4.f; }, 5.f);
    if (GetParam().createdInPlay)
        place();
    else
        obstacle->SetEnabled(true);

    // The station's size around its position: 2 m along x gives -1 to 1, and 8 m along z gives -4
    // to 4.
    const navtest::Footprint cut{-1.f, 1.f, -4.f, 4.f};
    bool crossed = false;
    // `|=` latches, so a single moment inside the footprint is enough to fail, even if the agent
    // ends up at its goal.
    EXPECT_TRUE(Walk(agent, 20.f, [&] { crossed |= cut.Contains(agent->transform().position(), 0.2f); }));
    EXPECT_FALSE(crossed);
}

INSTANTIATE_TEST_SUITE_P(Navigation, Carving,
                         ::testing::Values(CarveCase{"SwitchedOn", false}, CarveCase{"CreatedInPlay", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
