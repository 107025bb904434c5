// The graveyard and the crematorium on the real level, headless, the player steered with the
// keyboard: a human customer's coffin goes through the crematorium's fire into an urn that the
// player stores; a creature customer lays three coffins in the three graves and leaves; the player
// buries them; the button spends the urn to clear the graveyard, and the zombies rising from it
// scatter bills that the player picks up into the wallet.
#include "../graveyard/ServedCustomer.h"
#include "PlayedLevel.h"

#include <vector>

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "customers/RevivedCustomer.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "platform/input/Keys.h"
#include "platform/scene/Scene.h"
#include "stacks/StackPresenter.h"

namespace {

using engine::Key;

class Graveyard : public PlayedLevel {
protected:
    // Both entrances were bought in an earlier game: their ways are open to the player.
    void BeforeLoad() override {
        for (const char* entrance : {"BuyGraveyard", "BuyCrematorium"})
            world->store().SetString(entrance, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        digger = player->GetComponent<Gravedigger>();
        references = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
        graves = references->GravesContainer();
        urns = references->UrnStack();
        ASSERT_NE(digger, nullptr);
        ASSERT_NE(graves, nullptr);
        ASSERT_NE(urns, nullptr);
        world->Step();
    }

    // A customer of the level's template that has been served at a desk: it carries `items`, the
    // coffins holding a body that burns into a creature's urn, and goes into `state`.
    template <class State> Customer* Served(const char* kind, glm::vec3 at, std::initializer_list<const char*> items) {
        Customer* c = gravetest::ServedCustomer(*resources, references, kind, at, items, [this] { world->Step(); },
                                                "Items/CreatureUrn");
        c->Transit(c->object().GetComponentInChildren<State>());
        return c;
    }

    Gravedigger* digger = nullptr;
    CharacterReferences* references = nullptr;
    GravesContainer* graves = nullptr;
    StackPresenter* urns = nullptr;
};

TEST_F(Graveyard, AnUrnFromTheCrematoriumClearsTheBuriedGraveyardAndTheRisenPayTheWallet) {
    ASSERT_TRUE(world->RunUntil([&] { return graves->HasEmptyGrave(); }, 3.f));
    ASSERT_EQ(graves->Graves().size(), 3u);
    // The three graves of the start count as unlocked for the spawner, which makes humans rarer
    // by them.
    auto* spawner = world->scene().Find("Shop/CustomerSpawner")->GetComponent<CustomerSpawner>();
    EXPECT_EQ(spawner->GravesCount(), 3);
    EXPECT_EQ(urns->Count(), 0);

    // A creature from the desk, bound for the graveyard with three coffins and three tombstones.
    Customer* creature = Served<JoinGraveyardQueue>(
        "Customers/CreatureCustomer", At("Graveyard/Door") + glm::vec3(2.f, 0.f, 0.f),
        {"Items/Coffin", "Items/Coffin", "Items/Coffin", "Items/Tombstone", "Items/Tombstone", "Items/Tombstone"});
    engine::Ref<Customer> creatureAlive(creature);

    // A human in the crematory queue: the player takes its coffin through its hand-over zone.
    Customer* human = Served<JoinCrematoryQueue>("Customers/HumanCustomer", At("Crematorium/Door") + glm::vec3(-3.f, 0.f, -4.f),
                                                 {"Items/Coffin"});
    auto* handOver = human->object().GetComponentInChildren<JoinCrematoryQueue>();
    ASSERT_TRUE(world->RunUntil([&] { return handOver->HandOverOpen(); }, 20.f));
    ASSERT_TRUE(WalkVia({{0.f, 0.f, -4.5f}, {-13.f, 0.f, -4.5f}, {-13.f, 0.f, 3.5f}, {-18.f, 0.f, 3.5f}}));
    ASSERT_TRUE(WalkTo(human->object().Find("HandOver")->transform().position()));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Coffin) == 1; }, 5.f));

    // Into the fire; an urn out at the other end; into the storage.
    ASSERT_TRUE(WalkTo(At("Crematorium/Crematorium/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 0; }, 5.f));
    ASSERT_TRUE(WalkTo(At("Crematorium/Crematorium/OutputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Urn) == 1; }, 10.f));
    ASSERT_TRUE(WalkTo(At("Crematorium/UrnStorage/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return urns->Count() == 1; }, 5.f));
    // Counted and saved once it has landed on the shelf.
    EXPECT_TRUE(world->RunUntil([&] { return world->store().GetInt("UrnProgress", 0) == 1; }, 1.f));

    // Meanwhile the creature has laid its goods in the three graves and gone.
    ASSERT_TRUE(world->RunUntil([&] { return !creatureAlive; }, 60.f));
    for (const auto& g : graves->Graves()) {
        EXPECT_TRUE(g->HasCoffin());
        EXPECT_FALSE(g->IsLocked());
    }

    // The player buries each grave by walking into it.
    ASSERT_TRUE(WalkVia({{-18.f, 0.f, 3.5f}, {-13.f, 0.f, 3.5f}, {-13.f, 0.f, -4.5f}, {13.f, 0.f, -4.5f}, {17.f, 0.f, -4.5f}}));
    for (const auto& ref : graves->Graves()) {
        Grave* g = ref.Get();
        ASSERT_TRUE(WalkTo(g->PlacePoint()->position() + glm::vec3(0.f, 0.f, -0.6f), 0.3f));
        Hold(Key::W, true);
        ASSERT_TRUE(world->RunUntil([&] { return digger->Interacting(); }, 3.f));
        Release();
        ASSERT_TRUE(world->RunUntil([&] { return g->Buried() && !digger->Interacting(); }, 5.f));
        ASSERT_TRUE(WalkTo(g->PlacePoint()->position() + glm::vec3(0.f, 0.f, -1.2f), 0.3f));
    }

    // On the button: the urn is spent and every grave raises a zombie.
    ASSERT_TRUE(WalkTo(At("Graveyard/Button/Pad")));
    ASSERT_TRUE(world->RunUntil([&] { return urns->Count() == 0; }, 3.f));
    std::vector<engine::Ref<RevivedCustomer>> risen;
    ASSERT_TRUE(world->RunUntil([&] {
        risen.clear();
        for (RevivedCustomer* r : engine::Scene::FindAll<RevivedCustomer>()) risen.emplace_back(r);
        return risen.size() == 3u;
    }, 5.f));
    ASSERT_TRUE(world->RunUntil([&] { return engine::Scene::FindAll<DroppableDollar>().size() >= 30u; }, 10.f));
    world->RunFor(1.5f); // the last bills come to rest

    // The player picks the bills up where they lie.
    const int32_t before = wallet->Value();
    for (int pass = 0; pass < 4 && wallet->Value() < before + 30; ++pass) {
        std::vector<engine::Ref<DroppableDollar>> lying;
        for (DroppableDollar* bill : engine::Scene::FindAll<DroppableDollar>()) lying.emplace_back(bill);
        for (const engine::Ref<DroppableDollar>& b : lying)
            if (b && b->CanTake()) WalkTo(b->transform().position(), 0.6f, 8.f);
    }
    ASSERT_TRUE(world->RunUntil([&] { return wallet->Value() >= before + 30; }, 5.f)) << wallet->Value();
    for (const auto& g : graves->Graves()) {
        EXPECT_TRUE(g->Dug());
        EXPECT_FALSE(g->HasCoffin());
    }
}

} // namespace
