// Loading the real level again under the same name, the way the level loader does it: the old
// level's mesh must not stay under the new level's characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "levels/LevelLoader.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"

namespace {

class LevelReload : public ::testing::Test {
protected:
    LevelReload() {
        resources = std::make_unique<engine::Resources>(std::string(BRIND_SOURCE_DIR) + "/data");
        app::RegisterGameTypes(resources->components(), resources->assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        nav = &world->navigation();
        loader = &world->Own(std::make_unique<engine::SceneLoader>(world->scene(), *resources));
    }
    ~LevelReload() override {
        world.reset(); // the components point into the resources' assets
        resources.reset();
    }

    glm::vec3 At(const char* path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->transform().position() : glm::vec3(0.f);
    }

    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::NavigationWorld* nav = nullptr;
    engine::SceneLoader* loader = nullptr;
};

TEST_F(LevelReload, TheSameLevelLoadedAgainGetsAFreshMeshThatItsStationsCarve) {
    ASSERT_NO_THROW(loader->LoadScene("Brindleyard"));
    ASSERT_TRUE(nav->built()) << nav->lastBuildError();
    EXPECT_EQ(nav->builds(), 1);
    world->RunFor(2.5f); // the stations' obstacles switch on

    // Through the level loader, as the game boots: a loading screen loads it asynchronously.
    LevelLoader::Instance()->LoadLevel(LevelLoader::Level::MarrowbyBar, "Loading");
    ASSERT_TRUE(world->RunUntil([&] { return nav->builds() == 2; }, 10.f)) << "no mesh built for the reload";
    ASSERT_TRUE(nav->built()) << nav->lastBuildError();
    EXPECT_EQ(world->scene().name(), "Brindleyard");
    EXPECT_TRUE(nav->SamplePosition(At("PlayerSpawn"), 0.5f).has_value());

    // The new level's stations: obstacles off at first, cut into the new mesh 2 s on.
    engine::SceneObject* workshop = world->scene().Find("Shop/CoffinWorkshop");
    ASSERT_NE(workshop, nullptr);
    auto* obstacle = workshop->GetComponentInChildren<engine::NavObstacle>(/*includeInactive=*/true);
    ASSERT_NE(obstacle, nullptr);
    world->Step();
    EXPECT_FALSE(obstacle->enabled());
    const glm::vec3 centre = obstacle->transform().position();
    EXPECT_TRUE(nav->SamplePosition({centre.x, 0.f, centre.z}, 0.2f).has_value());
    world->RunFor(2.2f);
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_FALSE(nav->SamplePosition({centre.x, 0.f, centre.z}, 0.2f).has_value()) << "the belt is carved out";
}

} // namespace
