// The locations of the real level, headless, from an empty save: the player, steered with the
// keyboard, finds both ways open, walks into the graveyard through the door and the graveyard's
// container takes what he carries; walking out, the shop's takes it.
#include "../graveyard/ServedCustomer.h"
#include "PlayedLevel.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/JoinGraveyardQueue.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "levels/DoorZone.h"
#include "levels/UnlockWorldSpaceButton.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "player/LocationCamera.h"
#include "player/PlayerCurrentLocation.h"
#include "production/LocationItemsContainer.h"
#include "stacks/Stackable.h"
#include "unlocking/BuyZonePresenter.h"

namespace {

class Locations : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(world->navigation().built()) << world->navigation().lastBuildError();
        tracker = player->GetComponent<PlayerCurrentLocation>();
        ASSERT_NE(tracker, nullptr);
        tracker->EnteredLocation.Subscribe([this](Location l) { entered.push_back(l); });
        world->Step();
    }

    engine::SceneObject* Find(const char* path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    int Stored(const char* container) const {
        return Find(container)->GetComponent<LocationItemsContainer>()->GetComponentInChildren<StackPresenter>()->Count();
    }

    PlayerCurrentLocation* tracker = nullptr;
    std::vector<Location> entered;
};

TEST_F(Locations, BothWaysStandOpenFromTheFirstSecondAndTheContainersTakeWhatThePlayerCarriesThrough) {
    engine::SceneObject* gate = Find("Graveyard/Entrance/Gate");
    auto* door = Find("Graveyard/Door")->GetComponent<DoorZone>();
    ASSERT_TRUE(gate && door);
    // Just beyond the way in, and back in the shop just before it: the way runs along x.
    const glm::vec3 way = At("Graveyard/Door");
    const glm::vec3 inside = way + glm::vec3(3.f, 0.f, 0.f), outside = way - glm::vec3(3.f, 0.f, 0.f);

    // The opening customers go to the graves and to the crematorium, so a new player may follow
    // them at once: both entrances pay themselves off, with their reveal, and no bar stands.
    for (const char* location : {"Graveyard", "Crematorium"}) {
        const std::string entrance = std::string(location) + "/Entrance/";
        EXPECT_TRUE(Find((entrance + "BuyZone").c_str())->GetComponent<BuyZonePresenter>()->IsUnlocked()) << location;
        EXPECT_TRUE(Find((entrance + "Gate").c_str())->activeSelf()) << location;
        EXPECT_FALSE(Find((entrance + "Closed").c_str())->activeSelf()) << location;
    }
    EXPECT_TRUE(Find("Graveyard/Entrance/Gate/Sign")->activeSelf()) << "a first game announces the ways";
    EXPECT_TRUE(Find("Shop/AfterGraveyard")->activeSelf());
    EXPECT_EQ(wallet->Value(), 0) << "nothing of the player's money paid for them";

    // In front of the gate its button shows.
    auto* button = gate->GetComponentInChildren<UnlockWorldSpaceButton>();
    ASSERT_TRUE(WalkTo(At("Graveyard/Entrance/Gate/Front")));
    world->RunFor(0.6f);
    EXPECT_TRUE(button->CanClick());

    // Carrying coffins, he walks in: the door opens for him, the graveyard is entered once and its
    // container takes the coffins.
    const engine::Template<Stackable> coffin = resources->LoadTemplate<Stackable>("Items/Coffin");
    for (int i = 0; i < 3; ++i) stack->AddToStack(engine::Instantiate(coffin));
    world->RunFor(0.5f);
    std::vector<std::string> doorTriggers;
    door->object().GetComponent<engine::Animator>()->TriggerSet.Subscribe(
        [&](const std::string& name) { doorTriggers.push_back(name); });
    ASSERT_TRUE(WalkTo(inside));
    world->RunFor(1.f);
    EXPECT_EQ(doorTriggers, std::vector<std::string>{"Open"});
    EXPECT_EQ(entered, std::vector<Location>{Location::Graveyard});
    EXPECT_EQ(tracker->Location(), Location::Graveyard);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(Stored("Graveyard/LocationContainer"), 3);
    EXPECT_FALSE(button->CanClick()) << "the player has left the front of the gate";
    EXPECT_EQ(Find("LocationCameras/Graveyard/Shot")->GetComponent<engine::VirtualCamera>()->priority(),
              LocationCamera::kActivePriority) << "the graveyard's shot takes the view";

    // He collects them again at the container's zone and carries them back into the shop.
    ASSERT_TRUE(WalkTo(At("Graveyard/LocationContainer/Zone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 3; }, 5.f)) << "holds " << stack->Count();
    ASSERT_TRUE(WalkTo(inside));
    ASSERT_TRUE(WalkTo(outside));
    world->RunFor(1.f);
    EXPECT_EQ(entered, (std::vector<Location>{Location::Graveyard, Location::Shop}));
    EXPECT_EQ(Stored("Shop/LocationContainer"), 3);
    EXPECT_EQ(Stored("Graveyard/LocationContainer"), 0);
}

TEST_F(Locations, TheNorthFieldOpensItsPlotsInTurnEachShownAndItsGroundBecomesWalkable) {
    engine::NavigationWorld& nav = world->navigation();
    const glm::vec3 field = At("Graveyard/NorthFieldGround") * glm::vec3(1.f, 0.f, 1.f); // on its top
    EXPECT_FALSE(nav.SamplePosition(field, 0.5f)) << "no floor before it is bought";
    wallet->AddMoney(5000);
    const glm::vec3 way = At("Graveyard/Door");
    ASSERT_TRUE(WalkTo(At("Graveyard/Entrance/BuyZone")));
    ASSERT_TRUE(world->RunUntil([&] { return Find("Graveyard/Entrance/Gate")->activeSelf(); }, 10.f));
    // Through the door, then north along the middle path, between the columns of graves.
    const glm::vec3 zone = At("Graveyard/BuyNorthField");
    for (const glm::vec3& waypoint : {way + glm::vec3(3.f, 0.f, 0.f), glm::vec3(zone.x, 0.f, way.z), zone})
        ASSERT_TRUE(WalkTo(waypoint));
    engine::SceneObject* west = Find("Graveyard/NorthField/West/Plot");
    engine::SceneObject* east = Find("Graveyard/NorthField/East/Plot");
    auto* westShot = Find("Graveyard/NorthField/West/Shot")->GetComponent<engine::VirtualCamera>();
    ASSERT_TRUE(world->RunUntil([&] { return west->activeSelf(); }, 10.f)) << "wallet " << wallet->Value();
    EXPECT_FALSE(Find("Graveyard/Grounds/NorthGap")->activeSelf()) << "the opening is no longer barred";
    EXPECT_EQ(westShot->priority(), engine::VirtualCamera::kShownPriority) << "the plot opened is shown";
    EXPECT_FALSE(east->activeSelf());
    ASSERT_TRUE(world->RunUntil([&] { return east->activeSelf(); }, 4.f)) << "the second plot opens in turn";
    ASSERT_TRUE(world->RunUntil([&] { return nav.SamplePosition(field, 0.5f).has_value(); }, 3.f))
        << "the field's ground joins the navigation mesh";
    std::vector<glm::vec3> corners;
    EXPECT_EQ(nav.FindPath(way + glm::vec3(3.f, 0.f, 0.f), field, corners), engine::NavPathStatus::Complete);
    // The shots hand back, and the player walks through the opening onto the field.
    ASSERT_TRUE(world->RunUntil([&] { return westShot->priority() == engine::VirtualCamera::kReleasedPriority; }, 8.f));
    ASSERT_TRUE(WalkTo(field + glm::vec3(0.f, 0.f, -3.f)));
    EXPECT_NEAR(PlayerAt().y, 0.f, 0.1f);
    EXPECT_EQ(entered, std::vector<Location>{Location::Graveyard}) << "the field is part of the graveyard";
}

TEST_F(Locations, ACreatureServedInTheShopWalksThroughTheGraveyardDoorToAGrave) {
    auto* references = Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
    GravesContainer* graves = references->GravesContainer();
    ASSERT_TRUE(world->RunUntil([&] { return graves->HasEmptyGrave(); }, 3.f));
    auto* door = Find("Graveyard/Door")->GetComponent<DoorZone>();
    std::vector<glm::vec3> openedAt; // where the creature stood each time the door opened
    engine::SceneObject* walker = nullptr;
    door->object().GetComponent<engine::Animator>()->TriggerSet.Subscribe([&](const std::string& name) {
        if (name == "Open" && walker) openedAt.push_back(walker->transform().position());
    });

    // Served at the first desk, with a coffin and a tombstone: it is bound for the graveyard queue.
    Customer* creature = gravetest::ServedCustomer(*resources, references, "Customers/CreatureCustomer",
                                                   At("Shop/ShopQueue"), {"Items/Coffin", "Items/Tombstone"},
                                                   [this] { world->Step(); }, "Items/CreatureUrn");
    walker = &creature->object();
    creature->Transit(creature->object().GetComponentInChildren<JoinGraveyardQueue>());

    // The creature walks the navigation mesh through the doorway.
    auto hasCoffin = [&] {
        for (const auto& g : graves->Graves())
            if (g && g->HasCoffin()) return true;
        return false;
    };
    ASSERT_TRUE(world->RunUntil(hasCoffin, 60.f)) << "creature at " << walker->transform().position().x << ", "
                                                  << walker->transform().position().z;
    ASSERT_FALSE(openedAt.empty()) << "the door never opened";
    const glm::vec3 way = At("Graveyard/Door");
    EXPECT_LT(std::abs(openedAt.front().x - way.x), 2.5f) << "opened as it reached the doorway";
    EXPECT_GT(walker->transform().position().x, way.x) << "in the graveyard";
    ASSERT_TRUE(world->RunUntil([&] { return !door->isOpen(); }, 5.f)) << "it shuts behind the creature";
}

// Everything bought in an earlier game: the ways stand open at once, with no sign, no reveal and
// no camera show, and the north field's ground is in the mesh a moment after the start.
class RestoredLocations : public Locations {
protected:
    void BeforeLoad() override {
        for (const char* guid : {"BuyGraveyard", "BuyCrematorium", "BuyNorthField"})
            world->store().SetString(guid, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
};

TEST_F(RestoredLocations, TheWaysStandOpenWithoutAShowAndTheNorthFieldIsWalkable) {
    std::vector<engine::VirtualCamera*> shots;
    for (const char* path : {"Graveyard/NorthField/West/Shot", "Graveyard/NorthField/East/Shot"})
        shots.push_back(Find(path)->GetComponent<engine::VirtualCamera>());
    const glm::vec3 field = At("Graveyard/NorthFieldGround") * glm::vec3(1.f, 0.f, 1.f);
    int shown = 0;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            for (engine::VirtualCamera* shot : shots) shown += shot->priority() > LocationCamera::kActivePriority;
            return world->navigation().SamplePosition(field, 0.5f).has_value();
        },
        2.f));
    world->RunFor(4.f); // both plots have come in
    for (const char* location : {"Graveyard", "Crematorium"}) {
        SCOPED_TRACE(location);
        const std::string entrance = std::string(location) + "/Entrance/";
        EXPECT_TRUE(Find((entrance + "Gate").c_str())->activeSelf());
        EXPECT_FALSE(Find((entrance + "Gate/Sign").c_str())->activeSelf());
        EXPECT_FALSE(Find((entrance + "Closed").c_str())->activeSelf());
    }
    EXPECT_TRUE(Find("Graveyard/NorthField/West/Plot")->activeSelf());
    EXPECT_TRUE(Find("Graveyard/NorthField/East/Plot")->activeSelf());
    EXPECT_FALSE(Find("Graveyard/Grounds/NorthGap")->activeSelf());
    EXPECT_EQ(shown, 0) << "a restored area is not shown";
    // The player walks straight from the shop into the graveyard.
    const glm::vec3 way = At("Graveyard/Door");
    ASSERT_TRUE(WalkTo(way - glm::vec3(3.f, 0.f, 0.f)));
    ASSERT_TRUE(WalkTo(way + glm::vec3(3.f, 0.f, 0.f)));
    EXPECT_EQ(entered, std::vector<Location>{Location::Graveyard});
}

} // namespace
