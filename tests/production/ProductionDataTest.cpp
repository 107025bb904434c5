// The real templates: each one loads, and a character works the first loop of the game with them.
#include "ProductionFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "presentation/TimerView.h"
#include "production/Conveyor.h"
#include "production/Interactions.h"
#include "production/LocationItemsContainer.h"
#include "production/TimerStackableProducer.h"
#include "production/TrashBox.h"

using prodtest::ProductionTest;

namespace {

// Loads the shipped templates by name and runs them in the fixture's world. The first two tests
// check that items and stations have the expected kinds and parts, the third pushes a capsule
// against the stations, and the last plays a whole round from tree to finished coffins. Names of
// templates and of children such as Output, InputZone and OutputZone are written out here, so
// renaming one in the data breaks these tests.
class ProductionDataTest : public ProductionTest {
protected:
    engine::SceneObject* Place(const std::string& name, glm::vec3 at) {
        // glm takes w first, so (1, 0, 0, 0) is the identity and the station stands unrotated.
        return engine::Instantiate(resources.LoadTemplate<engine::SceneObject>(name), at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
};

// The template name is the text of the kind itself. A kind added to kAllStackableTypes therefore
// needs an item template of exactly that name, or an exception like the one for Dollar.
TEST_F(ProductionDataTest, EveryItemTemplateMakesItsOwnKind) {
    for (StackableType kind : kAllStackableTypes) {
        if (kind == StackableType::Dollar) continue; // bills belong to the money folder
        SCOPED_TRACE(std::string(ToString(kind)));
        EXPECT_EQ(Item(std::string(ToString(kind)))->Type(), kind);
    }
}

TEST_F(ProductionDataTest, EveryStationTemplateLoadsWithItsParts) {
    const struct {
        const char* name;
        // Returns void because the ASSERT macros inside need it. A failed one leaves just that
        // check, and the loop goes on to the next station.
        std::function<void(engine::SceneObject&)> check;
    } stations[] = {
        {"Production/Tree", [](engine::SceneObject& o) {
             ASSERT_NE(o.GetComponent<Tree>(), nullptr);
             EXPECT_EQ(o.GetComponentInChildren<TimerStackableProducer>()->Type(), StackableType::Wood);
         }},
        {"Production/Rock", [](engine::SceneObject& o) {
             ASSERT_NE(o.GetComponent<Rock>(), nullptr);
             EXPECT_EQ(o.GetComponentInChildren<TimerStackableProducer>()->Type(), StackableType::Stone);
         }},
        {"Production/Bush", [](engine::SceneObject& o) { EXPECT_NE(o.GetComponent<Bush>(), nullptr); }},
        {"Production/CoffinWorkshop", [](engine::SceneObject& o) {
             auto* c = o.GetComponent<Conveyor>();
             EXPECT_EQ(c->ResourceType(), StackableType::Wood);
             EXPECT_EQ(c->ProducibleType(), StackableType::Coffin);
             EXPECT_NE(c->TakePoint(), nullptr);
             // Compares addresses: the view must show this conveyor's own timer, not another one
             // with equal values.
             EXPECT_EQ(o.GetComponentInChildren<TimerView>()->BoundTimer(), &c->Timer());
         }},
        {"Production/TombstoneWorkshop", [](engine::SceneObject& o) {
             EXPECT_EQ(o.GetComponent<Conveyor>()->ProducibleType(), StackableType::Tombstone);
         }},
        {"Production/BouquetWorkshop", [](engine::SceneObject& o) {
             EXPECT_EQ(o.GetComponent<Conveyor>()->ProducibleType(), StackableType::Bouquet);
         }},
        {"Production/TrashBox", [](engine::SceneObject& o) { EXPECT_NE(o.GetComponent<TrashBox>()->TrashTypes(), nullptr); }},
        {"Production/LocationContainer", [](engine::SceneObject& o) {
             EXPECT_EQ(o.GetComponent<LocationItemsContainer>()->Location(), Location::Graveyard);
         }},
    };
    float x = 0.f;
    for (const auto& s : stations) {
        SCOPED_TRACE(s.name);
        // The first station stands at x = 10 and the following ones 10 further on, which keeps
        // them apart when all of them run together below.
        engine::SceneObject* o = Place(s.name, {x += 10.f, 0, 0});
        ASSERT_NE(o, nullptr);
        s.check(*o);
    }
    Seconds(0.5f); // and they run
}

TEST_F(ProductionDataTest, EveryStationStopsACharacterWalkingIntoIt) {
    // Each station in turn, met head on from its zones' side and from the side, by a player-sized
    // capsule on the player's layer that would otherwise walk eight units straight through.
    const char* stations[] = {"Production/Tree",           "Production/Rock",           "Production/Bush",
                              "Production/CoffinWorkshop", "Production/TombstoneWorkshop",
                              "Production/BouquetWorkshop", "Production/TrashBox"};
    const glm::vec3 approaches[] = {{0, 0, -1}, {-1, 0, 0}};
    float x = 0.f;
    for (const char* name : stations) {
        for (const glm::vec3& way : approaches) {
            SCOPED_TRACE(std::string(name) + (way.x != 0.f ? " from the side" : " from the front"));
            // A new copy of the station for each approach, 20 units further on, so a walker can't
            // meet the one placed before.
            const glm::vec3 at(x += 20.f, 0.f, 0.f);
            Place(name, at);
            engine::SceneObject* walker = world.Make("Walker");
            // Starts four units in front of the station, against the walking direction. For the
            // way (0, 0, -1) that is z = 4.
            walker->transform().SetPosition(at - way * 4.f + glm::vec3(0.f, 0.01f, 0.f));
            auto* capsule = walker->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.4f);
            capsule->SetHeight(1.8f);
            // Half the height, which puts the bottom of the capsule at the walker's origin.
            capsule->SetCenter({0.f, 0.9f, 0.f});
            auto* body = walker->AddComponent<engine::RigidBody>();
            body->SetUseGravity(false);
            // Without gravity and rotation the capsule stays upright and its motion comes from the
            // velocity set below and from contacts.
            body->SetFreezeRotation(true, true, true);
            for (int frame = 0; frame < 100; ++frame) {
                // Set again every frame, because a collision takes speed away and a walker pushed
                // just once would stop for the wrong reason.
                body->SetVelocity(way * 4.f);
                Frames(1);
            }
            // Distance along the walking direction, with 0 at the station's origin. Unhindered the
            // walker would end near +4. Below -0.5 it was held in front of the centre, and above
            // -3 it covered at least one unit.
            const float reached = glm::dot(walker->transform().position() - at, way); // -4 at the start
            EXPECT_LT(reached, -0.5f);
            EXPECT_GT(reached, -3.f); // it did walk up to the station
            engine::Destroy(walker);
        }
    }
}

// Follows five pieces of wood through the whole chain. The stack holds five and takes wood or
// coffins, so it has to be emptied at the workshop before it can collect the product.
TEST_F(ProductionDataTest, ACharacterChopsWoodFeedsTheCoffinWorkshopAndCollectsItsCoffins) {
    Place("Production/Tree", {0, 0, 0});
    engine::SceneObject* workshop = Place("Production/CoffinWorkshop", {10, 0, 0});
    auto* conveyor = workshop->GetComponent<Conveyor>();
    StackPresenter* output = workshop->Find("Output")->GetComponent<StackPresenter>();
    const glm::vec3 treeZone = workshop->scene().Find("Tree/Zone")->transform().position();
    const glm::vec3 inputZone = workshop->Find("InputZone")->transform().position();
    const glm::vec3 outputZone = workshop->Find("OutputZone")->transform().position();

    // Created well away from the stations and then moved into the tree's zone, so the work begins
    // with a real entry.
    StackPresenter* player = Character("Player", 5, {&wood, &coffins}, {0, 0, -10});
    player->transform().SetPosition(treeZone);
    ASSERT_TRUE(world.RunUntil([&] { return player->IsFull(); }, 5.f, prodtest::kFrame));
    // Time for the tree to give more if it ignored the full stack, which would show in the count
    // below.
    Seconds(0.5f); // a full stack stops the tree
    EXPECT_EQ(player->CalculateCount(StackableType::Wood), 5);

    player->transform().SetPosition(inputZone);
    // The character hands over all its wood before leaving. From here on the workshop works from
    // its own supply.
    ASSERT_TRUE(world.RunUntil([&] { return player->Count() == 0; }, 5.f, prodtest::kFrame));
    ASSERT_TRUE(world.RunUntil([&] { return output->Count() >= 1; }, 5.f, prodtest::kFrame));
    EXPECT_NE(conveyor->RemovedItem(), nullptr); // the next wood is already in the box

    player->transform().SetPosition(outputZone);
    // One coffin for each piece of wood, so exactly five are expected. The 20 s are an upper bound
    // for the remaining work, and RunUntil returns as soon as the fifth arrives.
    ASSERT_TRUE(world.RunUntil([&] { return player->CalculateCount(StackableType::Coffin) == 5; }, 20.f,
                               prodtest::kFrame));
    // Five in and five out: nothing may be left on the output stack or at the end of the conveyor.
    EXPECT_EQ(output->Count(), 0);
    EXPECT_EQ(conveyor->EndCount(), 0);
}

} // namespace
