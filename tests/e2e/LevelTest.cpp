// The real level, loaded from data/ the way the game loads it, played headless with the keyboard.
#include "PlayedLevel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/data/Resources.h"
#include "platform/camera/Camera.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Rect.h"
#include "presentation/StackRefusalShake.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

namespace {

class Level : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(stack, nullptr);
        world->Step(); // everything starts
    }
};

// The graveyard bought in an earlier game: the workshops' zones are out.
class LevelWithGraveyard : public Level {
protected:
    void BeforeLoad() override {
        world->store().SetString("BuyGraveyard", R"({"_dynamicCost": {"_totalCost": 60, "_currentCost": 0}})");
    }
};

TEST_F(Level, LoadsWithThePlayerAtTheSpawnPointAndAnEmptyStack) {
    // Player-only volumes meet a single layer; the player's body must be on it.
    EXPECT_TRUE(engine::PhysicsLayers::Collides(player->layer(), engine::PhysicsLayers::NameToLayer("PlayerTrigger")));
    const glm::vec3 spawn = At("PlayerSpawn");
    EXPECT_NEAR(PlayerAt().x, spawn.x, 0.01f);
    EXPECT_NEAR(PlayerAt().z, spawn.z, 0.01f);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_GT(stack->Capacity(), 0);
    EXPECT_NE(stack->View(), nullptr);
}

TEST_F(Level, StandsOnTheFloorInsteadOfFallingThrough) {
    world->RunFor(2.f);
    EXPECT_NEAR(PlayerAt().y, 0.f, 0.05f);
}

// Every floor is ground: the player stands on it, the zones lying on it never hear of it (a stay
// a step for each of them, only to be skipped).
TEST_F(Level, FloorsAreGroundThatZonesDoNotMeet) {
    world->RunFor(0.5f);
    const int ground = engine::PhysicsLayers::NameToLayer("Ground");
    const int trigger = engine::PhysicsLayers::NameToLayer("Trigger");
    const int playerTrigger = engine::PhysicsLayers::NameToLayer("PlayerTrigger");
    std::vector<engine::Collider*> floors, zones;
    for (engine::NavSurface* s : world->scene().FindAllOfType<engine::NavSurface>()) {
        EXPECT_EQ(s->object().layer(), ground) << s->object().Path();
        if (auto* c = s->GetComponent<engine::Collider>()) floors.push_back(c);
    }
    ASSERT_GE(floors.size(), 3u);
    for (engine::Collider* c : world->scene().FindAllOfType<engine::Collider>())
        if (c->object().layer() == trigger || c->object().layer() == playerTrigger) zones.push_back(c);
    ASSERT_GT(zones.size(), 10u);
    for (engine::Collider* zone : zones)
        for (engine::Collider* floor : floors)
            EXPECT_FALSE(world->physics().IsOverlapping(*zone, *floor)) << zone->object().Path();
    EXPECT_NEAR(PlayerAt().y, 0.f, 0.05f);
}

TEST_F(Level, FloorAndWallsGiveANavigationMesh) {
    engine::NavigationWorld& nav = world->navigation();
    ASSERT_NO_THROW(nav.Build("Brindleyard"));
    EXPECT_TRUE(nav.SamplePosition(At("PlayerSpawn"), 0.5f).has_value());
    // Beyond the south wall there is no floor to walk on; through the openings in the east and west
    // walls lie the graveyard and the crematorium.
    EXPECT_FALSE(nav.SamplePosition({0.f, 0.f, -17.f}, 0.5f).has_value());
    EXPECT_TRUE(nav.SamplePosition(At("Graveyard/Door"), 0.5f).has_value());
    EXPECT_TRUE(nav.SamplePosition(At("Crematorium/Door"), 0.5f).has_value());
}

TEST_F(Level, HoldingDWalksThePlayerEastUntilTheWallStopsIt) {
    const glm::vec3 start = PlayerAt();
    Hold(engine::Key::D, true);
    world->RunFor(1.f);
    const glm::vec3 afterOneSecond = PlayerAt();
    EXPECT_GT(afterOneSecond.x - start.x, 3.f);
    EXPECT_NEAR(afterOneSecond.z, start.z, 0.1f);

    world->RunFor(4.f); // far more than the distance to the east wall
    const float wallInnerFace = At("Environment/Walls/EastNorth").x - 0.2f;
    EXPECT_LT(PlayerAt().x, wallInnerFace);
    EXPECT_GT(PlayerAt().x, wallInnerFace - 1.f); // it got there, and stands against it
    const float pressed = PlayerAt().x;
    world->RunFor(0.5f);
    EXPECT_NEAR(PlayerAt().x, pressed, 0.05f);
    Hold(engine::Key::D, false);
}

TEST_F(Level, AtATenfoldTimeScaleTheWallsStillHoldThePlayer) {
    world->clock().SetTimeScale(10.f);
    const float east = At("Environment/Walls/EastNorth").x - 0.2f, south = At("Environment/Walls/South").z + 0.2f;
    const float radius = 0.4f; // the capsule's
    float deepest = -1.f;
    Hold(engine::Key::D, true);
    Hold(engine::Key::S, true); // into the south-east corner
    for (int frame = 0; frame < 180; ++frame) {
        world->Step();
        deepest = std::max({deepest, PlayerAt().x + radius - east, south - (PlayerAt().z - radius)});
    }
    Hold(engine::Key::D, false);
    Hold(engine::Key::S, false);
    EXPECT_LT(deepest, 0.05f); // a touch on arrival at most, never further in
    EXPECT_NEAR(PlayerAt().y, 0.f, 0.05f);
}

// A player who has bought the capacity upgrade up to level 5: eight items on his back.
class CarryingEight : public Level {
protected:
    void BeforeLoad() override { world->store().SetInt("PlayerStackCapacityModificationGUID", 5); }
};

TEST_F(CarryingEight, EightTombstonesMakeALowPileOnTheFarSideOfTheDoctorFromTheCamera) {
    Hold(engine::Key::W, true); // walking away from the camera: the case where a pile on his back hid him
    world->RunFor(0.2f);
    Hold(engine::Key::W, false);
    world->Step();
    const engine::Template<Stackable> tombstone = resources->LoadTemplate<Stackable>("Items/Tombstone");
    for (int i = 0; i < stack->Capacity(); ++i) stack->AddToStack(engine::Instantiate(tombstone));
    world->RunFor(0.5f);
    ASSERT_EQ(stack->Count(), 8);
    const float camera = At("CameraRig/MainCamera").z;
    for (const Stackable* item : stack->Data()) {
        const glm::vec3 at = item->transform().position();
        EXPECT_LT(at.y, 2.f); // lying flat: not a five metre pole
        EXPECT_GT(at.z - camera, PlayerAt().z - camera + 0.4f); // beyond him, seen from the camera
    }

    // Full: "MAX" over the pile, and the tree turns him down with a shake of it.
    engine::SceneObject* max = player->Find("MaxLabel/Text");
    ASSERT_NE(max, nullptr);
    EXPECT_TRUE(max->activeSelf());
    auto* shake = player->GetComponent<StackRefusalShake>();
    ASSERT_NE(shake, nullptr);
    ASSERT_TRUE(WalkTo(At("Shop/Tree/Zone")));
    world->RunFor(0.5f);
    const int shaken = shake->ShakeCount();
    EXPECT_GE(shaken, 1);
    world->RunFor(1.f);
    EXPECT_EQ(shake->ShakeCount(), shaken); // standing there turned down: no more shaking
    engine::Destroy(&stack->RemoveFromStack(StackableType::Tombstone)->object());
    EXPECT_FALSE(max->activeSelf());
}

TEST_F(LevelWithGraveyard, ThePriceOfAZoneShowsAboveTheDoctorStandingOnIt) {
    ASSERT_TRUE(WalkTo(At("Shop/AfterGraveyard/BuyTombstoneWorkshop")));
    world->RunFor(0.2f);
    auto* price = world->scene().Find("Shop/AfterGraveyard/BuyTombstoneWorkshop/View/Price")->GetComponent<engine::ui::Rect>();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::ui::Box label = price->ScreenRect();
    const glm::vec2 hat = camera->WorldToScreen(PlayerAt() + glm::vec3(0.f, 1.8f, 0.f));
    EXPECT_GT(label.min.y, hat.y); // wholly above his hat on screen (y up)...
    EXPECT_GT(label.size().x, 4.f * label.size().y * 0.5f); // ...and facing the camera, not lying flat
}

TEST_F(Level, WoodFromTheTreeBecomesCoffinsThePlayerCarriesAway) {
    ASSERT_TRUE(WalkTo(At("Shop/Tree/Zone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->IsFull(); }, 10.f)) << "holds " << stack->Count();
    EXPECT_EQ(stack->CalculateCount(StackableType::Wood), stack->Count());

    ASSERT_TRUE(WalkTo(At("Shop/CoffinWorkshop/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 0; }, 10.f)) << "holds " << stack->Count();

    ASSERT_TRUE(WalkTo(At("Shop/CoffinWorkshop/OutputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Coffin) >= 2; }, 15.f))
        << "holds " << stack->Count();
}

TEST_F(Level, BillsOnThePileFlyIntoTheWallet) {
    MoneyHolder* wallet = player->GetComponent<MoneyHolder>();
    ASSERT_NE(wallet, nullptr);
    world->scene().Find("Shop/MoneyPile")->GetComponent<MoneyZone>()->SpawnMoney(12);
    world->RunFor(0.5f);
    ASSERT_TRUE(WalkTo(At("Shop/MoneyPile")));
    EXPECT_TRUE(world->RunUntil([&] { return wallet->Value() == 12; }, 10.f)) << "wallet " << wallet->Value();
}

TEST_F(LevelWithGraveyard, PayingTheTombstoneZoneBuildsTheWorkshopAndShowsTheRock) {
    engine::SceneObject* rock = world->scene().Find("Shop/RockSpot");
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->activeSelf());
    MoneyHolder* wallet = player->GetComponent<MoneyHolder>();
    wallet->AddMoney(1000);

    ASSERT_TRUE(WalkTo(At("Shop/AfterGraveyard/BuyTombstoneWorkshop")));
    ASSERT_TRUE(world->RunUntil([&] { return rock->activeSelf(); }, 10.f)) << "wallet " << wallet->Value();
    EXPECT_LT(wallet->Value(), 1000);
    EXPECT_NE(world->scene().Find("Shop/AfterGraveyard/BuyTombstoneWorkshop/TombstoneWorkshop"), nullptr);
    // The doctor paid standing on the spot and now stands beside the workshop (4.2 x 1.4), not in it.
    world->RunFor(1.2f);
    const glm::vec3 gap = glm::abs(PlayerAt() - At("Shop/AfterGraveyard/BuyTombstoneWorkshop"));
    EXPECT_TRUE(gap.x >= 2.1f + 0.4f - 0.01f || gap.z >= 0.7f + 0.4f - 0.01f) << gap.x << " " << gap.z;
    EXPECT_FALSE(world->scene().Find("Shop/BushSpot")->activeSelf()); // the other zone is still unpaid
}

} // namespace
