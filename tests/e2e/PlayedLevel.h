#pragma once
// The real level, loaded from data/ the way the game loads it, with its navigation mesh, played
// headless: the player steered with W A S D toward spots on the floor.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "money/MoneyHolder.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestWorld.h"
#include "stacks/StackPresenter.h"

class PlayedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        resources = std::make_unique<engine::Resources>(std::string(BRIND_SOURCE_DIR) + "/data");
        app::RegisterGameTypes(resources->components(), resources->assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        input = &world->input();
        BeforeLoad();
        // The first game's tutorial takes the controls for its camera shots; tests of other things
        // play a player who has been through it (in whichever store the test made current).
        if (!PlaysTutorial()) engine::KeyValueStore::Current()->SetInt("TutorialMarrowby", 1);
        auto& loader = world->Own(std::make_unique<engine::SceneLoader>(world->scene(), *resources));
        ASSERT_NO_THROW(loader.LoadScene("Brindleyard"));
        if (!world->navigation().built()) world->navigation().Build("Brindleyard");
        player = world->scene().Find("Player");
        ASSERT_NE(player, nullptr);
        stack = player->GetComponent<StackPresenter>();
        wallet = player->GetComponent<MoneyHolder>();
    }
    // Before the level loads: a test may put an earlier game into the store here.
    virtual void BeforeLoad() {}
    // A fresh player, who meets the tutorial.
    virtual bool PlaysTutorial() const { return false; }
    void TearDown() override {
        world.reset(); // the components point into the resources' assets
        resources.reset();
    }

    glm::vec3 PlayerAt() const { return player->transform().position(); }
    glm::vec3 At(const char* path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->transform().position() : glm::vec3(0.f);
    }
    glm::vec3 At(const engine::SceneObject* o) const { return o->transform().position(); }
    void Hold(engine::Key key, bool down) { input->FeedKey(key, down); }
    void Release() {
        for (engine::Key k : {engine::Key::D, engine::Key::A, engine::Key::W, engine::Key::S}) Hold(k, false);
    }

    // One axis key each way toward `target`, each released once its axis is within `reach`.
    bool WalkTo(const glm::vec3& target, float reach = 0.3f, float timeout = 20.f) {
        const bool arrived = world->RunUntil(
            [&] {
                const glm::vec3 gap = target - PlayerAt();
                const bool xFar = std::abs(gap.x) > reach, zFar = std::abs(gap.z) > reach;
                Hold(engine::Key::D, xFar && gap.x > 0);
                Hold(engine::Key::A, xFar && gap.x < 0);
                Hold(engine::Key::W, zFar && gap.z > 0);
                Hold(engine::Key::S, zFar && gap.z < 0);
                return !xFar && !zFar;
            },
            timeout);
        Release();
        world->Step();
        return arrived;
    }
    // Through each spot in turn, a little looser than a stop.
    bool WalkVia(std::initializer_list<glm::vec3> waypoints) {
        for (const glm::vec3& p : waypoints)
            if (!WalkTo(p, 0.4f)) return false;
        return true;
    }

    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::Input* input = nullptr;
    engine::SceneObject* player = nullptr;
    StackPresenter* stack = nullptr;
    MoneyHolder* wallet = nullptr;
};
