#pragma once
// Stations built in code around the real item templates: a headless world with physics, the data
// folder of the source tree, and helpers for stacks, characters (a stack with a kinematic body) and
// zones (a trigger volume with the zone on it).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/LevelsTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/data/Resources.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendermodel/RenderTypes.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "production/ProductionTypes.h"
#include "stacks/GridStackHolders.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackPresenterTrigger.h"
#include "stacks/StackView.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"
#include "stacks/StacksTypes.h"

namespace prodtest {

constexpr float kFrame = 0.02f; // one physics step per frame

class ProductionTest : public ::testing::Test {
protected:
    ProductionTest() {
        RegisterAnimTypes(resources.components(), resources.assets());
        RegisterPhysicsTypes(resources.components(), resources.assets());
        RegisterRenderTypes(resources.components(), resources.assets());
        RegisterUiTypes(resources.components(), resources.assets());
        RegisterStacksTypes(resources.components(), resources.assets());
        RegisterPresentationTypes(resources.components(), resources.assets());
        RegisterProductionTypes(resources.components(), resources.assets());
        // The stations' obstacles, switched on late by the levels' NavMeshObstacleSetup.
        RegisterNavigationTypes(resources.components(), resources.assets());
        RegisterLevelsTypes(resources.components(), resources.assets());
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    }
    ~ProductionTest() override { engine::PhysicsLayers::Reset(); }

    engine::Template<Stackable> ItemTemplate(const std::string& kind) {
        return resources.LoadTemplate<Stackable>("Items/" + kind);
    }
    template <class T = Stackable> T* Item(const std::string& kind, glm::vec3 at = glm::vec3(0.f, 0.f, -20.f)) {
        auto* item = dynamic_cast<T*>(engine::Instantiate(ItemTemplate(kind), at, glm::quat(1.f, 0.f, 0.f, 0.f)));
        EXPECT_NE(item, nullptr);
        return item;
    }

    // A stack laid out on one spot, which keeps positions simple to reason about.
    StackPresenter* Stack(const std::string& name, int capacity, std::vector<StackableTypes*> groups,
                          glm::vec3 at = glm::vec3(0.f, 0.f, -20.f), bool player = false) {
        engine::SceneObject* o = world.Make(name);
        o->transform().SetPosition(at);
        o->HoldActivation();
        auto* view = o->AddComponent<SingleLayerStackHolder>();
        view->SetAnimationDuration(0.1f);
        StackPresenter* stack = player ? o->AddComponent<PlayerStackPresenter>() : o->AddComponent<StackPresenter>();
        stack->Configure(view, capacity, std::move(groups));
        o->ReleaseActivation();
        return stack;
    }
    // A stack that walks: a kinematic body with a small collider, moved by setting its position.
    StackPresenter* Character(const std::string& name, int capacity, std::vector<StackableTypes*> groups,
                              glm::vec3 at, bool player = false) {
        StackPresenter* s = Stack(name, capacity, std::move(groups), at, player);
        s->object().AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        s->object().AddComponent<engine::RigidBody>()->SetKinematic(true);
        return s;
    }
    void Fill(StackPresenter* stack, const std::vector<std::string>& kinds) {
        for (const std::string& kind : kinds) {
            Stackable* item = Item(kind);
            stack->AddToStack(item);
            engine::Tweens::CompleteAll(item->transform());
        }
    }
    std::vector<StackableType> Kinds(const StackPresenter* stack) const {
        std::vector<StackableType> kinds;
        for (const Stackable* s : stack->Data()) kinds.push_back(s->Type());
        return kinds;
    }

    // A zone of `Zone` in a 2 x 2 x 2 volume at `at`; `setUp` runs before it wakes.
    template <class Zone> Zone* MakeZone(glm::vec3 at, const std::function<void(Zone&)>& setUp = {}) {
        engine::SceneObject* o = world.Make("Zone");
        o->transform().SetPosition(at);
        o->HoldActivation();
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(2.f));
        auto* trigger = o->AddComponent<StackPresenterTrigger>();
        auto* zone = o->AddComponent<Zone>();
        zone->SetTrigger(trigger);
        if (setUp) setUp(*zone);
        o->ReleaseActivation();
        return zone;
    }

    void Frames(int n) { world.RunFrames(n, kFrame); }
    void Seconds(float s) { world.RunFor(s, kFrame); }

    engine::Resources resources{std::string(BRIND_SOURCE_DIR) + "/data"}; // outlives the world
    engine::testing::TestWorld world;
    StackableTypes wood{{StackableType::Wood}};
    StackableTypes coffins{{StackableType::Coffin, StackableType::FlowerCoffin}};
    StackableTypes carried{{StackableType::Wood, StackableType::Stone, StackableType::Flower, StackableType::Coffin,
                            StackableType::FlowerCoffin, StackableType::Tombstone, StackableType::Bouquet,
                            StackableType::Urn, StackableType::DeadBody}};
};

} // namespace prodtest
