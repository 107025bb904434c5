// The spawner: the opening pair, its limits, and its wait for empty shop queues.
#include "CustomersFixture.h"

#include "customers/CustomerSpawner.h"
#include "customers/CustomersContent.h"
#include "customers/PurchaseList.h"
#include "stacks/StackPresenter.h"
#include "stacks/WorldZone.h"
#include "unlocking/UnlockRule.h"

namespace {

// Lets a spawner run against shop queues of known size and checks when customers appear, which
// kind comes, and when it holds back. Each test first makes the queue, then fills the shared
// catalogue through Content and hands it to MakeSpawner, which activates the spawner last. From
// there time does the work, except in the tests that call a spawn method directly. Customers leave
// the shop line by Transit but stay counted until they leave altogether.
class Spawner : public CustomersTest {
protected:
    CustomerSpawner* MakeSpawner(CustomersContent* content) {
        engine::SceneObject* zoneObject = world->Make("SpawnZone");
        zoneObject->transform().SetPosition({0.f, 0.f, -10.f});
        auto* zone = zoneObject->AddComponent<SquareZone>();
        zone->SetSize({2.f, 2.f});
        engine::SceneObject* o = world->Make("Spawner");
        // Held inactive so the spawner has its references, zone and catalogue before it starts
        // timing.
        o->SetActive(false);
        auto* spawner = o->AddComponent<CustomerSpawner>();
        spawner->Configure(references, {zone}, content);
        o->SetActive(true);
        return spawner;
    }
    // A catalogue of `humans` human and `creatures` creature entries, all available.
    CustomersContent* Content(int humans, int creatures) {
        std::vector<Pair> pairs;
        // Humans come first: Content(1, 2) gives one human followed by two creatures.
        for (int i = 0; i < humans + creatures; ++i) {
            Pair p;
            p.Customer = resources.LoadTemplate<Customer>(i < humans ? "Customers/HumanCustomer" : "Customers/CreatureCustomer");
            p.UnlockRule = &always;
            pairs.push_back(p);
        }
        content.SetCustomers(pairs);
        return &content;
    }
    AlwaysUnlockRule always;
    CustomersContent content;
};

TEST_F(Spawner, OpensWithAHumanAndThenACreatureCarryingThreeBodies) {
    Queue({0.f, 0.f, 0.f}, 6);
    CustomerSpawner* spawner = MakeSpawner(Content(1, 1));
    std::vector<std::pair<double, Customer*>> spawned;
    spawner->Spawned.Subscribe([&](Customer* c) { spawned.emplace_back(world->clock().time(), c); });
    // Long enough for the human at 2 s and the creature at 3 s, and short enough that nothing
    // further may have come.
    world->RunFor(3.5f);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NEAR(spawned[0].first, 2.0, 0.05);
    EXPECT_EQ(spawned[0].second->Type(), CustomerType::Human);
    EXPECT_NEAR(spawned[1].first - spawned[0].first, 1.0, 0.05);
    Customer* creature = spawned[1].second;
    EXPECT_EQ(creature->Type(), CustomerType::Creature);
    EXPECT_EQ(creature->Stack()->CalculateCount(StackableType::DeadBody), 3);
    EXPECT_EQ(creature->object().parent(), &spawner->object());
    EXPECT_EQ(spawner->SpawnedCount(), 2);
}

TEST_F(Spawner, SkipsTheOpeningPairUnlessExactlyTwoEntriesAreAvailable) {
    Queue({0.f, 0.f, 0.f}, 6);
    // Three entries are available, so the pair is skipped even though both kinds are there;
    // entries count here, not kinds.
    CustomerSpawner* spawner = MakeSpawner(Content(2, 1));
    // Past the 2 s at which the opening human would have appeared, so zero means the pair was left
    // out and not just late.
    world->RunFor(2.6f);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    // Its passes start at once (nobody to wait for): a creature within 0.5 - 2 s.
    ASSERT_TRUE(RunUntil([&] { return spawner->SpawnedCount() > 0; }, 3.f));
    EXPECT_EQ(spawner->SpawnedCustomers().front()->Type(), CustomerType::Creature);
}

TEST_F(Spawner, NeverExceedsTheQueuesCapacities) {
    // Room for ten, so the shop queue is not what limits the numbers. The limits checked below
    // match the graveyard's 1 for creatures and the crematory's 2 for humans.
    Queue({0.f, 0.f, 0.f}, 10);
    graveyard->Configure(1, 1.f);
    crematory->Configure(2, 1.f);
    CustomerSpawner* spawner = MakeSpawner(Content(1, 2));
    int most = 0;
    // Looks after each of 1800 steps, so even a brief overshoot would be caught.
    for (int i = 0; i < 60 * 30; ++i) {
        world->Step();
        EXPECT_LE(spawner->SpawnedCount(CustomerType::Creature), 1);
        EXPECT_LE(spawner->SpawnedCount(CustomerType::Human), 2);
        most = std::max(most, spawner->SpawnedCount());
    }
    // Both limits were reached together, 1 + 2 = 3; without this, a spawner that made nobody would
    // pass the checks above.
    EXPECT_EQ(most, 3);
    // At the limit the attempt gives null, so a caller has to check the result.
    EXPECT_EQ(spawner->TrySpawnCustomer(resources.LoadTemplate<Customer>("Customers/HumanCustomer")), nullptr);
}

TEST_F(Spawner, AfterFillingTheShopQueuesItWaitsUntilTheyAreEmpty) {
    CustomerQueue* queue = Queue({0.f, 0.f, 0.f}, 2);
    CustomerSpawner* spawner = MakeSpawner(Content(1, 2)); // no desk: whoever queues stays
    ASSERT_TRUE(RunUntil([&] { return spawner->SpawnedCount() == 2; }, 8.f));
    EXPECT_FALSE(queue->NotFull());
    // Far longer than the pause between spawns, so an unchanged count means it is waiting.
    world->RunFor(10.f);
    EXPECT_EQ(spawner->SpawnedCount(), 2);
    for (const auto& c : spawner->SpawnedCustomers()) c->Transit(nullptr); // both step out of the line
    ASSERT_TRUE(queue->Empty());
    // The two that stepped out are still counted, so the next customer makes three.
    ASSERT_TRUE(RunUntil([&] { return spawner->SpawnedCount() == 3; }, 3.f));
}

TEST_F(Spawner, ForgetsACustomerWhenItLeaves) {
    Queue({0.f, 0.f, 0.f}, 6);
    CustomerSpawner* spawner = MakeSpawner(Content(1, 1));
    Customer* c = spawner->SpawnCustomer(resources.LoadTemplate<Customer>("Customers/HumanCustomer"));
    ASSERT_EQ(spawner->SpawnedCount(), 1);
    c->Leave();
    // No step runs after Leave, so the spawner must drop the customer as it leaves and not on a
    // later pass.
    EXPECT_EQ(spawner->SpawnedCount(), 0);
}

} // namespace
