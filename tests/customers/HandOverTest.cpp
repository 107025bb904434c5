// The small pieces a customer carries: its hand-over zone and the transitions on its stack and order.
#include "CustomersFixture.h"

#include "customers/FinishedPurchasingTransition.h"
#include "customers/HumanCustomerInteractable.h"
#include "customers/PurchaseList.h"
#include "customers/StackEmptyTransition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackPresenterTrigger.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

using T = StackableType;

// Builds stacks by hand and checks what leaves them and what they signal: a zone hands a
// customer's goods to a character standing in it, and two transitions turn ready, one from a stack
// and one from an order. StackAt makes a configured holder and Put drops a fresh item on it, so
// the contents and their order are known before anything runs. The hand-over needs simulated time
// to pass, while the order's transition is read straight after the change.
class HandOver : public CustomersTest {
protected:
    StackPresenter* StackAt(glm::vec3 at, bool withBody) {
        engine::SceneObject* o = world->Make("Holder");
        // Inactive until the view, the stack and any body are in place, so activation meets a
        // finished object.
        o->SetActive(false);
        o->transform().SetPosition(at);
        auto* view = o->AddComponent<StackHolder>();
        auto* stack = o->AddComponent<StackPresenter>();
        stack->Configure(view, 10, {&resources.LoadAsset<StackableTypes>("Player/Goods")});
        if (withBody) {
            o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        }
        o->SetActive(true);
        return stack;
    }
    void Put(StackPresenter* stack, const char* item) {
        stack->AddToStack(engine::Instantiate(resources.LoadTemplate<Stackable>(item), At(stack),
                                              glm::quat(1.f, 0.f, 0.f, 0.f)));
    }
};

TEST_F(HandOver, ACharacterInTheZoneTakesTheCustomersCoffinsFlowerCoffinsFirstAndLeavesTombstones) {
    StackPresenter* customer = StackAt({0.f, 0.f, 0.f}, false);
    Put(customer, "Items/Coffin");
    Put(customer, "Items/FlowerCoffin");
    // The tombstone goes on last, so both coffins have to be taken past it.
    Put(customer, "Items/Tombstone");
    engine::SceneObject* zoneObject = world->Make("Zone");
    zoneObject->SetActive(false);
    zoneObject->transform().SetPosition({0.f, 0.f, 2.f});
    zoneObject->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.f, 1.5f});
    auto* trigger = zoneObject->AddComponent<StackPresenterTrigger>();
    auto* zone = zoneObject->AddComponent<HumanCustomerInteractable>();
    zone->SetTrigger(trigger);
    zone->SetSelfStack(customer);
    zone->SetInteractionTime(0.4f);
    zoneObject->SetActive(true);
    // The modifier divides the time: 0.4 / 2 = 0.2 s.
    zone->OnModificationUpdate(2.f);
    EXPECT_FLOAT_EQ(zone->InteracionTime(), 0.2f);

    // The carrier has a body and stands at the zone's centre. The customer's own stack at z = 0
    // lies outside a box 1.5 deep around z = 2, which starts at 1.25.
    StackPresenter* carrier = StackAt({0.f, 0.f, 2.f}, true);
    std::vector<T> taken;
    carrier->Storage().Added.Subscribe([&](Stackable* s) { taken.push_back(s->Type()); });
    // Room for about ten intervals of 0.2 s, so the tombstone stays because it is refused and not
    // because time ran out.
    world->RunFor(2.f);
    EXPECT_EQ(taken, (std::vector<T>{T::FlowerCoffin, T::Coffin}));
    EXPECT_EQ(customer->Count(), 1);
    EXPECT_TRUE(customer->CanRemoveFromStack(T::Tombstone));
}

TEST_F(HandOver, StackEmptyIsReadyWhileTheStackHoldsNothing) {
    StackPresenter* stack = StackAt({0.f, 0.f, 0.f}, false);
    auto* t = world->Make("Transition")->AddComponent<StackEmptyTransition>();
    t->SetStack(stack);
    world->Step();
    EXPECT_TRUE(t->NeedTransit());
    Put(stack, "Items/Coffin");
    // The answer has to fall back to false once an item lands; having been ready does not stick.
    world->Step();
    EXPECT_FALSE(t->NeedTransit());
}

TEST_F(HandOver, FinishedPurchasingFiresWhenTheOrderEmpties) {
    Queue({0.f, 0.f, 4.f});
    Customer* c = Spawn();
    c->CreateNewPurchaseList(1);
    engine::SceneObject* o = world->Make("Transition");
    o->SetActive(false);
    auto* t = o->AddComponent<FinishedPurchasingTransition>();
    t->SetCustomer(c);
    o->SetActive(true);
    EXPECT_FALSE(t->NeedTransit());
    c->PurchaseList()->Remove(T::Coffin);
    // No step runs between the removal and this reading, so the transition must react to the order
    // at once.
    EXPECT_TRUE(t->NeedTransit());
}

} // namespace
