// The shop's core loop on the real level, headless, from an empty save: customers come, queue and
// take the desk; the player, steered with the keyboard, makes coffins and delivers them; the
// customer pays onto the desk's pile, the player collects it into the wallet, takes the customer's
// coffins from it in the crematory queue, and the customer walks out and is forgotten.
#include "PlayedLevel.h"

#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/PurchaseList.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "stacks/StackPresenter.h"

namespace {

class Customers : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        spawner = world->scene().Find("Shop/CustomerSpawner")->GetComponent<CustomerSpawner>();
        desks = world->scene().Find("Shop/CashDesks")->GetComponent<CashDeskList>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(desks, nullptr);
        world->Step();
    }

    CustomerSpawner* spawner = nullptr;
    CashDeskList* desks = nullptr;
};

TEST_F(Customers, ACustomerIsServedPaysTenAnItemAndLeaves) {
    // The first desk pays itself off at the start; the spawner opens 2 s later.
    ASSERT_TRUE(world->RunUntil([&] { return desks->Count() == 1; }, 2.f));
    CashDesk* desk = desks->Data().front();
    ASSERT_NE(desk->GetMoneyZone(), nullptr);
    ASSERT_TRUE(world->RunUntil([&] { return spawner->SpawnedCount() >= 1; }, 5.f));
    Customer* first = spawner->SpawnedCustomers().front().Get();
    ASSERT_NE(first, nullptr);
    engine::Ref<Customer> firstRef(first);
    EXPECT_EQ(first->Type(), CustomerType::Human);

    // Queue, then the free desk.
    ASSERT_TRUE(world->RunUntil([&] { return desk->ActiveCustomer() == first && desk->Active(); }, 30.f))
        << "customer at " << At(&first->object()).x << ", " << At(&first->object()).z;
    const int32_t coffins = first->PurchaseList()->Count(StackableType::Coffin);
    ASSERT_GE(coffins, 1);
    ASSERT_LE(coffins, 3);
    const int32_t price = first->PurchaseList()->TotalPrice();
    EXPECT_EQ(price, 10 * coffins); // only coffins are orderable from the start
    auto bodiesOnDesk = [&] {
        int32_t bodies = 0;
        for (const auto& place : desk->CoffinStacks()) bodies += place->CalculateCount(StackableType::DeadBody);
        return bodies;
    };
    EXPECT_TRUE(world->RunUntil([&] { return bodiesOnDesk() == coffins; }, 5.f))
        << "carried " << first->Stack()->Count() << " at " << At(&first->object()).x << ", " << At(&first->object()).z
        << " wait point " << At(desk->CustomerWaitPoint()).x << ", " << At(desk->CustomerWaitPoint()).z;

    // Wood from the tree, coffins from the workshop, to the desk.
    ASSERT_TRUE(WalkTo(At("Shop/Tree/Zone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->IsFull(); }, 15.f));
    ASSERT_TRUE(WalkTo(At("Shop/CoffinWorkshop/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 0; }, 10.f));
    ASSERT_TRUE(WalkTo(At("Shop/CoffinWorkshop/OutputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Coffin) >= coffins; }, 30.f));
    ASSERT_TRUE(WalkTo(At(desk->object().Find("CoffinZone"))));
    ASSERT_TRUE(world->RunUntil([&] { return first->PurchaseList()->Empty(); }, 10.f))
        << "still wanted " << first->PurchaseList()->Count(StackableType::Coffin);

    // Paid as bills onto the pile; the player walks over it.
    MoneyZone* pile = desk->GetMoneyZone();
    ASSERT_TRUE(world->RunUntil([&] { return pile->DollarsValue() == price; }, 10.f)) << pile->DollarsValue();
    ASSERT_TRUE(WalkTo(At(&pile->object())));
    ASSERT_TRUE(world->RunUntil([&] { return wallet->Value() == price; }, 15.f)) << wallet->Value();
    EXPECT_NE(world->store().GetString("MoneyBalance", "").find(std::to_string(price)), std::string::npos);

    // A human: on to the crematory queue, where the player takes its coffins (round the desk's
    // north side and through the opening in the west wall).
    auto* crematory = first->object().GetComponentInChildren<JoinCrematoryQueue>();
    ASSERT_NE(crematory, nullptr);
    ASSERT_TRUE(world->RunUntil([&] { return crematory->HandOverOpen(); }, 30.f));
    // Its way is barred for the player until he buys the crematorium's entrance in front of it.
    ASSERT_TRUE(WalkVia({{-5.4f, 0.f, 9.6f}, {-14.f, 0.f, 9.6f}}));
    wallet->AddMoney(1000);
    ASSERT_TRUE(WalkTo(At("Crematorium/Entrance/BuyZone")));
    engine::SceneObject* gate = world->scene().Find("Crematorium/Entrance/Gate");
    ASSERT_TRUE(world->RunUntil([&] { return gate->activeSelf(); }, 10.f)) << "wallet " << wallet->Value();
    ASSERT_TRUE(WalkTo(glm::vec3(-18.f, 0.f, 3.5f), 0.4f));
    ASSERT_TRUE(WalkTo(At(first->object().Find("HandOver"))));
    ASSERT_TRUE(world->RunUntil([&] { return first->Stack()->Count() == 0; }, 10.f));

    // Out through the exit, and forgotten.
    ASSERT_TRUE(world->RunUntil([&] { return !firstRef; }, 40.f));
    for (const auto& c : spawner->SpawnedCustomers()) EXPECT_NE(c.Raw(), first);
}

} // namespace
