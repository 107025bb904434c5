// On the real level, headless: a crowd of leavers all gets out through the one exit point, and the
// developer panel's balance keeps to the wallet while the player pays a buy zone with it.
#include "PlayedLevel.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/DevPanel.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "customers/LeaveState.h"
#include "customers/RevivedCustomer.h"
#include "money/MoneyHolder.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

class Leaving : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        spawner = world->scene().Find("Shop/CustomerSpawner")->GetComponent<CustomerSpawner>();
        references = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(references, nullptr);
        ASSERT_NE(references->ExitPoint(), nullptr);
    }

    // Places on the floor around `centre`, 0.9 m apart, rows of two: a crowd that sets off as one.
    static glm::vec3 Place(glm::vec3 centre, int i) {
        return centre + glm::vec3(i % 2 == 0 ? -0.45f : 0.45f, 0.f, -0.9f * static_cast<float>(i / 2));
    }

    // A customer as the spawner makes it (under the spawner, counted, its first state entered),
    // moved to `at` when given and sent out at once.
    Customer* LeavingCustomer(const char* kind, const glm::vec3* at) {
        Customer* c = spawner->SpawnCustomer(resources->LoadTemplate<Customer>(kind));
        if (!c) return nullptr;
        if (at) c->Warp(*at);
        c->Transit(c->object().GetComponentInChildren<LeaveState>());
        return c;
    }

    // A risen character as a revive point hands it over once it has climbed out: its references
    // given, its first state (the walk out) entered.
    RevivedCustomer* LeavingRisen(const char* kind, glm::vec3 at) {
        auto* r = engine::Instantiate(resources->LoadTemplate<RevivedCustomer>(kind), at,
                                      glm::quat(1.f, 0.f, 0.f, 0.f));
        if (!r) return nullptr;
        r->AICharacter::Init(references);
        r->Run();
        return r;
    }

    CustomerSpawner* spawner = nullptr;
    CharacterReferences* references = nullptr;
};

// Every leaver walks to the one exit point. An exact arrival let none of a crowd arrive: they
// pushed each other round the point for good, and the spawner, at its limit, never sent another.
TEST_F(Leaving, ACrowdOfLeaversAllGetsOutAndTheSpawnerForgetsThem) {
    struct Case {
        const char* name;
        int humans;
        int creatures;
        int risen;
        // Where the crowd sets off from: the shop floor in front of the queue, or where the
        // customers are made (a random point of the spawn zone, beside the exit).
        bool fromTheShopFloor;
    };
    const std::vector<Case> cases = {
        {"the spawner's full eight from the shop floor", 4, 4, 0, true},
        {"the spawner's full eight where they came in", 4, 4, 0, false},
        {"customers and risen characters together", 3, 2, 4, true},
    };
    const glm::vec3 shopFloor = At("Shop/ShopQueue") + glm::vec3(0.f, 0.f, -1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<engine::Component>> crowd;
        int placed = 0;
        for (int i = 0; i < c.humans + c.creatures; ++i) {
            const glm::vec3 at = Place(shopFloor, placed);
            const char* kind = i < c.humans ? "Customers/HumanCustomer" : "Customers/CreatureCustomer";
            Customer* customer = LeavingCustomer(kind, c.fromTheShopFloor ? &at : nullptr);
            ASSERT_NE(customer, nullptr);
            crowd.emplace_back(customer);
            ++placed;
        }
        for (int i = 0; i < c.risen; ++i) {
            RevivedCustomer* r =
                LeavingRisen(i % 2 == 0 ? "Customers/RevivedHuman" : "Customers/RevivedZombie",
                             Place(shopFloor, placed++));
            ASSERT_NE(r, nullptr);
            crowd.emplace_back(r);
        }
        auto left = [&] {
            int n = 0;
            for (const auto& member : crowd)
                n += !member;
            return n;
        };
        const bool allOut = world->RunUntil([&] { return left() == static_cast<int>(crowd.size()); }, 30.f);
        EXPECT_TRUE(allOut) << left() << " of " << crowd.size() << " got out";
        if (!allOut) {
            const glm::vec3 exit = At(references->ExitPoint());
            for (const auto& member : crowd)
                if (member)
                    ADD_FAILURE() << "still " << glm::length(At(&member->object()) - exit)
                                  << " m from the exit";
        }
        for (const auto& member : crowd)
            if (member) engine::Destroy(&member->object());
        world->Step();
        // Every leaver is gone, so an entry left for one reads empty (a live entry may be a
        // newcomer the spawner made meanwhile, even at a leaver's old address).
        for (const auto& spawned : spawner->SpawnedCustomers())
            EXPECT_TRUE(spawned) << "a leaver is still counted";
        EXPECT_LT(spawner->SpawnedCount(), spawner->MaxCustomers()) << "the spawner has room again";
    }
}

class DevPanelBalance : public PlayedLevel {
protected:
    // The graveyard was bought in an earlier game: the shop's later buy zones are out.
    void BeforeLoad() override {
        world->store().SetString("BuyGraveyard",
                                 R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
};

TEST_F(DevPanelBalance, TheLabelReadsTheWalletWhileThePlayerSpendsTheGift) {
    world->Step();
    app::DevPanel panel;
    EXPECT_EQ(panel.MoneyLabel(world->scene()), "balance 0");
    panel.GiveMoney(world->scene());
    ASSERT_EQ(wallet->Value(), app::DevPanel::kMoneyGift);
    EXPECT_EQ(panel.MoneyLabel(world->scene()), "balance 200");

    // Onto the bouquet workshop's buy zone, which takes the money a little every frame.
    ASSERT_TRUE(WalkTo(At("Shop/AfterGraveyard/BuyBouquetWorkshop")));
    ASSERT_TRUE(world->RunUntil([&] { return wallet->Value() < 120; }, 10.f)) << wallet->Value();
    EXPECT_EQ(panel.MoneyLabel(world->scene()), "balance " + std::to_string(wallet->Value()));
    ASSERT_TRUE(world->RunUntil([&] { return wallet->Value() == 0; }, 10.f)) << wallet->Value();
    EXPECT_EQ(panel.MoneyLabel(world->scene()), "balance 0");
}

} // namespace
