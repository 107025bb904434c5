// The crematory worker: coffins from the queue into the crematorium, urns to the storage, and when
// it waits instead.
#include "AssistantFixture.h"

#include <algorithm>

#include "assistants/TakeItemsFromCustomersState.h"
#include "customers/HumanCustomerInteractable.h"
#include "customers/PurchaseList.h"
#include "stacks/Items.h"
#include "stacks/StackPresenterTrigger.h"

namespace {

using T = StackableType;

class Crematory : public AssistantTest {
protected:
    Crematory() {
        crematory->transform().SetPosition(kQueue);
        fire = Crematorium({6.f, 0.f, 6.f}, {-6.f, 0.f, 6.f});
    }
    static constexpr glm::vec3 kQueue{0.f, 0.f, -7.f};

    // Coffins that burn into urns.
    void Coffins(StackPresenter* stack, int n) {
        for (int i = 0; i < n; ++i) {
            Fill(stack, "Coffin", 1);
            dynamic_cast<Coffin*>(stack->Data().back())->Init(resources.LoadTemplate<Urn>("Items/Urn"));
        }
    }
    // A customer standing in the crematory queue with `coffins` coffins to hand over through its zone;
    // `ordered` items still to be delivered to it.
    Customer* Waiting(int coffins, int32_t ordered = 0) {
        auto* c = engine::Instantiate(resources.LoadTemplate<Customer>("Customers/HumanCustomer"), kQueue,
                                      glm::quat(1.f, 0.f, 0.f, 0.f));
        c->Init(references);
        c->CreateNewPurchaseList(0);
        if (ordered > 0) c->PurchaseList()->Add(T::Bouquet, ordered);
        crematory->Enqueue(c);
        // In front of the customer (toward the worker's side), clear of the customer's own body.
        engine::SceneObject* zone = world->Make("HandOver", &c->object());
        zone->SetActive(false);
        zone->transform().SetLocalPosition({0.f, 0.f, 1.6f});
        zone->AddComponent<engine::BoxCollider>()->SetSize({2.f, 2.f, 2.f});
        auto* trigger = zone->AddComponent<StackPresenterTrigger>();
        auto* handOver = zone->AddComponent<HumanCustomerInteractable>();
        handOver->SetTrigger(trigger);
        handOver->SetSelfStack(c->Stack());
        handOver->SetInteractionTime(0.1f);
        zone->SetActive(true);
        world->Step(); // its start: it takes no bodies for an empty order
        Coffins(c->Stack(), coffins);
        // As a queuing customer does once its coffins are taken.
        engine::Ref<Customer> self(c);
        c->Stack()->BecameEmpty.Subscribe([this, self] {
            if (self && crematory->Contains(self.Get())) crematory->Remove(self.Get());
        });
        return c;
    }
    Rig Worker(glm::vec3 at = {0.f, 0.f, 0.f}) { return MakeAssistant(at, 4, {"Graveyard/Coffins", "Graveyard/UrnOnly"}); }

    Conveyor* fire = nullptr;
};

TEST_F(Crematory, TakesTheCoffinsBurnsThemAndStoresTheUrns) {
    Customer* c = Waiting(2);
    Rig r = Worker();
    auto* job = AddState<TakeItemsFromCustomersState>(r);
    Start(r, job);
    ASSERT_TRUE(RunUntil([&] { return c->Stack()->Count() == 0; }, 20.f));
    ASSERT_TRUE(RunUntil([&] { return job->ReservedConveyor() == fire; }, 10.f));
    EXPECT_EQ(fire->Locked(), static_cast<engine::Object*>(r.assistant));
    ASSERT_TRUE(RunUntil([&] { return urnStack->Count() == 2; }, 40.f));
    EXPECT_FALSE(fire->IsLocked());
}

TEST_F(Crematory, WithTheInputFullItFetchesTheWaitingUrnsFirst) {
    Customer* c = Waiting(2);
    // A full output keeps the fire from taking from its full input meanwhile.
    Fill(Output(fire), "Urn", Output(fire)->Capacity());
    Coffins(Input(fire), Input(fire)->Capacity());
    Rig r = Worker();
    Start(r, AddState<TakeItemsFromCustomersState>(r));
    ASSERT_TRUE(RunUntil([&] { return r.stack->CalculateCount(T::Urn) > 0; }, 20.f));
    EXPECT_EQ(c->Stack()->Count(), 2) << "no coffin taken before the urns";
    EXPECT_EQ(r.stack->CalculateCount(T::Coffin), 0);
}

TEST_F(Crematory, WithTheStorageFullAndNobodyQueuingItWaits) {
    Fill(urnStack, "Urn", urnStack->Capacity());
    Fill(Output(fire), "Urn", 2);
    Rig r = Worker();
    Start(r, AddState<TakeItemsFromCustomersState>(r));
    world->RunFor(3.f);
    EXPECT_TRUE(Near(r, {0.f, 0.f, 0.f}));
    EXPECT_EQ(r.stack->Count(), 0);
    EXPECT_EQ(fire->EndCount(), 2);
}

TEST_F(Crematory, WhileTheFirstCustomerStillHasAnOrderItWaits) {
    Customer* c = Waiting(2, 1);
    Rig r = Worker();
    Start(r, AddState<TakeItemsFromCustomersState>(r));
    world->RunFor(3.f);
    EXPECT_TRUE(Near(r, {0.f, 0.f, 0.f}));
    EXPECT_EQ(c->Stack()->CalculateCount(T::Coffin), 2);
    c->PurchaseList()->Remove(T::Bouquet);
    EXPECT_TRUE(RunUntil([&] { return c->Stack()->CalculateCount(T::Coffin) == 0; }, 20.f));
}

TEST_F(Crematory, LeavingMidwayReleasesTheCrematorium) {
    Waiting(2);
    Rig r = Worker();
    auto* job = AddState<TakeItemsFromCustomersState>(r);
    Start(r, job);
    ASSERT_TRUE(RunUntil([&] { return fire->IsLocked(); }, 30.f));
    r.assistant->Transit(nullptr);
    EXPECT_FALSE(fire->IsLocked());
    EXPECT_EQ(job->ReservedConveyor(), nullptr);
}

TEST_F(Crematory, ACoffinStillCarriedDoesNotHoldItAtTheUrnStorage) {
    Rig r = Worker();
    Coffins(r.stack, 1);
    Start(r, AddState<TakeItemsFromCustomersState>(r));
    // Nobody queues: it goes for urns (there are none), past the storage, and back toward the queue.
    const glm::vec3 toQueue = kQueue - glm::vec3(0.f, 0.f, -TakeItemsFromCustomersState::kQueueDistance);
    EXPECT_TRUE(RunUntil([&] { return Near(r, toQueue, 0.6f); }, 15.f));
}

TEST_F(Crematory, WithNothingQueuingNoUrnWaitingAndNoneCarriedItOnlyWalksToTheQueue) {
    Rig r = Worker();
    auto* job = AddState<TakeItemsFromCustomersState>(r);
    Start(r, job);
    const glm::vec3 toQueue = kQueue - glm::vec3(0.f, 0.f, -TakeItemsFromCustomersState::kQueueDistance);
    const engine::Transform* take = fire->TakePoint();
    ASSERT_NE(take, nullptr);
    const float startToTake = glm::distance(r.assistant->transform().position(), take->position());
    float nearestToTake = startToTake;
    ASSERT_TRUE(RunUntil([&] {
        nearestToTake = std::min(nearestToTake, glm::distance(r.assistant->transform().position(), take->position()));
        return Near(r, toQueue, 0.3f) && r.collider->enabled();
    }, 10.f));
    EXPECT_GE(nearestToTake, startToTake - 0.5f) << "it never heads for the crematorium's output";
    world->RunFor(2.f);
    EXPECT_TRUE(Near(r, toQueue, 0.3f)) << "and stays there, the walk not asked for again";
    EXPECT_EQ(job->ReservedConveyor(), nullptr);
}

} // namespace
