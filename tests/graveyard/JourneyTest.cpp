// The customers' last journeys: graveyard customers taking graves one after another from the head
// of their queue and giving every grave back, crematory customers opening their hand-over zone
// only in their slot, and the transition that waits for a grave.
#include "JourneyFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "customers/HasEmptyGraveTransition.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "stacks/StackHolder.h"
#include "stacks/StackableTypes.h"

namespace {

class Journeys : public JourneyTest {};

float Flat(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(Journeys, AHeadJoiningAnEmptyQueueGoesStraightToAnOpenGraveAndLeavesItBuriable) {
    MakeGraves(2, 2);
    world->RunFor(2.1f);
    Customer* c = Creature({6.f, 0.f, -8.f}, {"Items/Coffin", "Items/Tombstone"});
    ToGraveyard(c);
    JoinGraveyardQueue* state = GraveyardState(c);
    // Head of an empty line: its grave routine has started and reserved the first open grave.
    EXPECT_TRUE(state->Processing());
    EXPECT_EQ(state->CurrentGrave(), graves[0]);
    EXPECT_EQ(graves[0]->Locked(), c);
    EXPECT_FALSE(c->GetComponent<engine::Collider>()->enabled());

    float nearestToSlot = 1e9f;
    ASSERT_TRUE(RunUntil([&] {
        nearestToSlot = std::min(nearestToSlot, Flat(At(c), HeadSlot()));
        return Near(c, Place(graves[0]));
    }));
    EXPECT_GT(nearestToSlot, 0.5f); // it never went to its slot first
    // At the grave its collider is on, so the grave's zones take its coffin and tombstone.
    ASSERT_TRUE(RunUntil([&] { return graves[0]->HasCoffin() && c->Stack()->Count() == 0; }));
    engine::Ref<Customer> alive(c);
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 30.f)); // empty: out through the exit
    EXPECT_FALSE(graves[0]->IsLocked());
    EXPECT_TRUE(graves[0]->CanInteract()); // ready for a digger
    EXPECT_TRUE(graveyard->Empty());
}

TEST_F(Journeys, ThreeCoffinsTakeThreeGravesInARowWaitingAtTheHeadWhenNoneIsLeft) {
    MakeGraves(3, 2);
    world->RunFor(2.1f);
    Customer* c = Creature({0.f, 0.f, -6.f}, {"Items/Coffin", "Items/Coffin", "Items/Coffin", "Items/Tombstone",
                                              "Items/Tombstone", "Items/Tombstone"});
    ToGraveyard(c);
    JoinGraveyardQueue* state = GraveyardState(c);
    std::vector<Grave*> visited;
    auto note = [&] {
        if (Grave* g = state->CurrentGrave(); g && (visited.empty() || visited.back() != g)) visited.push_back(g);
    };
    ASSERT_TRUE(RunUntil([&] {
        note();
        return graves[0]->HasCoffin() && graves[1]->HasCoffin() && Near(c, HeadSlot()) && !state->CurrentGrave();
    }, 30.f));
    EXPECT_EQ(visited, (std::vector<Grave*>{graves[0], graves[1]}));
    EXPECT_EQ(c->Stack()->Count(), 2);
    world->RunFor(2.f);
    EXPECT_TRUE(Near(c, HeadSlot())); // it waits there for the next grave

    Open(graves[2]);
    engine::Ref<Customer> alive(c);
    ASSERT_TRUE(RunUntil([&] {
        if (!alive) return true; // gone: its state with it
        note();
        return false;
    }, 30.f));
    EXPECT_TRUE(graves[2]->HasCoffin());
    EXPECT_EQ(visited, (std::vector<Grave*>{graves[0], graves[1], graves[2]}));
    for (Grave* g : graves) EXPECT_FALSE(g->IsLocked());
}

TEST_F(Journeys, TheSecondCustomerWaitsInItsSlotUntilTheFirstHasLeftTheQueueState) {
    MakeGraves(3, 3);
    world->RunFor(2.1f);
    Customer* first = Creature({-2.f, 0.f, -8.f}, {"Items/Coffin", "Items/Coffin", "Items/Tombstone", "Items/Tombstone"});
    ToGraveyard(first);
    Customer* second = Creature({2.f, 0.f, -8.f}, {"Items/Coffin", "Items/Tombstone"});
    ToGraveyard(second);
    JoinGraveyardQueue* firstState = GraveyardState(first);
    JoinGraveyardQueue* secondState = GraveyardState(second);
    bool secondMovedEarly = false;
    ASSERT_TRUE(RunUntil([&] {
        // An empty grave stands open all the while, and still the second keeps out of the graves.
        if (first->CurrentState() == firstState && (secondState->Processing() || graves[2]->IsLocked()))
            secondMovedEarly = true;
        return first->CurrentState() != firstState;
    }, 30.f));
    EXPECT_FALSE(secondMovedEarly);
    EXPECT_TRUE(graves[0]->HasCoffin());
    EXPECT_TRUE(graves[1]->HasCoffin());
    // The first has gone on to leave: now the second heads the line and takes the grave left.
    EXPECT_EQ(graveyard->Peek(), second);
    EXPECT_TRUE(secondState->Processing());
    ASSERT_TRUE(RunUntil([&] { return graves[2]->HasCoffin(); }, 20.f));
}

// However a visit ends - the state left or the customer destroyed, on the way to the grave or
// standing at it - the grave is free again for the next customer.
TEST_F(Journeys, EveryWayOutOfAVisitGivesTheGraveBack) {
    struct Case {
        const char* name;
        bool atTheGrave;
        bool destroyed;
    };
    for (const Case& k : {Case{"state left on the way", false, false}, Case{"state left at the grave", true, false},
                          Case{"destroyed on the way", false, true}, Case{"destroyed at the grave", true, true}}) {
        SCOPED_TRACE(k.name);
        graves.clear();
        MakeGraves(1, 1);
        world->RunFor(2.1f);
        // A bouquet the grave never takes: the customer stands at the grave for as long as the test likes.
        Customer* c = Creature({0.f, 0.f, -8.f}, {"Items/Bouquet"});
        ToGraveyard(c);
        Grave* g = graves[0];
        ASSERT_EQ(g->Locked(), c);
        EXPECT_FALSE(container->HasEmptyGrave());
        if (k.atTheGrave) ASSERT_TRUE(RunUntil([&] { return Near(c, Place(g)); }));
        else world->RunFor(0.3f);
        EXPECT_EQ(g->Locked(), c);
        if (k.destroyed) engine::Destroy(&c->object());
        else c->Transit(nullptr);
        world->Step();
        EXPECT_FALSE(g->IsLocked());
        EXPECT_TRUE(container->HasEmptyGrave());
        EXPECT_TRUE(graveyard->Empty());
        if (!k.destroyed) {
            EXPECT_TRUE(c->GetComponent<engine::Collider>()->enabled());
            engine::Destroy(&c->object());
        }
        engine::Destroy(&container->object());
        world->Step();
    }
}

TEST_F(Journeys, AGraveHandedBackIsNotTakenFromWhoeverReservedItNext) {
    MakeGraves(1, 1);
    world->RunFor(2.1f);
    Customer* c = Creature({0.f, 0.f, -8.f}, {"Items/Coffin", "Items/Tombstone", "Items/Bouquet"});
    ToGraveyard(c);
    JoinGraveyardQueue* state = GraveyardState(c);
    Grave* g = graves[0];
    // Handed back a second after the hand-over; no grave is left, so it walks back to the head.
    ASSERT_TRUE(RunUntil([&] { return g->HasCoffin() && !g->IsLocked(); }));
    EXPECT_EQ(state->CurrentGrave(), g);
    engine::SceneObject* digger = world->Make("Digger");
    g->Lock(digger);
    c->Transit(nullptr);
    EXPECT_EQ(g->Locked(), digger);
}

TEST_F(Journeys, ACrematoryCustomerOpensItsHandOverZoneOnlyInItsSlot) {
    // A stack standing just north of the slot, where the customer's zone will be once it faces the
    // head; the customer comes from the north, so its zone passes over the stack on the way.
    engine::SceneObject* o = world->Make("Taker");
    o->SetActive(false);
    const glm::vec3 slot = crematory->transform().position();
    o->transform().SetPosition(slot + glm::vec3(0.f, 0.f, 1.3f));
    auto* view = o->AddComponent<StackHolder>();
    auto* taker = o->AddComponent<StackPresenter>();
    taker->Configure(view, 10, {&resources.LoadAsset<StackableTypes>("Player/Goods")});
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    o->AddComponent<engine::RigidBody>()->SetKinematic(true);
    o->SetActive(true);

    Customer* c = Carrying("Customers/HumanCustomer", slot + glm::vec3(0.f, 0.f, 8.f), {"Items/Coffin", "Items/FlowerCoffin"});
    c->Transit(CrematoryState(c));
    JoinCrematoryQueue* state = CrematoryState(c);
    EXPECT_FALSE(state->HandOverOpen());
    EXPECT_FALSE(c->GetComponent<engine::Collider>()->enabled());
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(taker->Count(), 0) << "handed over while walking";
        return state->HandOverOpen();
    }));
    EXPECT_TRUE(Near(c, slot, 0.3f));
    engine::Ref<Customer> alive(c);
    ASSERT_TRUE(RunUntil([&] { return taker->Count() == 2; }));
    EXPECT_EQ(taker->CalculateCount(StackableType::FlowerCoffin), 1);
    // Empty: it leaves, its zone shut and its collider still off.
    ASSERT_TRUE(RunUntil([&] { return !alive || c->CurrentState() != state; }));
    if (alive) {
        EXPECT_FALSE(state->HandOverOpen());
        EXPECT_FALSE(c->GetComponent<engine::Collider>()->enabled());
    }
    EXPECT_TRUE(crematory->Empty());
}

TEST_F(Journeys, HasEmptyGraveIsReadyAtOnceOnEntryAndLaterOnlyForTheHeadOfTheGraveyardQueue) {
    MakeGraves(3, 1);
    world->RunFor(2.1f);
    Customer* c = Creature({0.f, 0.f, -8.f}, {});
    engine::SceneObject* o = world->Make("Transition");
    o->SetActive(false);
    auto* transition = o->AddComponent<HasEmptyGraveTransition>();
    transition->SetCustomer(c);
    transition->SetEnabled(false);
    o->SetActive(true);

    transition->SetEnabled(true); // an empty grave exists
    EXPECT_TRUE(transition->NeedTransit());
    transition->SetEnabled(false);

    graves[0]->Lock(o); // no empty grave now
    transition->SetEnabled(true);
    EXPECT_FALSE(transition->NeedTransit());
    Open(graves[1]); // opens while the customer is in no queue
    world->RunFor(2.1f);
    EXPECT_FALSE(transition->NeedTransit());

    graveyard->Enqueue(Creature({4.f, 0.f, -8.f}, {}));
    graveyard->Enqueue(c);
    Open(graves[2]); // opens while another customer heads the queue
    world->RunFor(2.1f);
    EXPECT_FALSE(transition->NeedTransit());

    graveyard->Dequeue(); // now c heads it; only a grave opening for the first time counts
    world->RunFor(0.5f);
    EXPECT_FALSE(transition->NeedTransit());
    engine::SceneObject* holder = world->Make("GraveHolder");
    holder->SetActive(false);
    Grave* late = engine::Instantiate(resources.LoadTemplate<Grave>("Graveyard/Grave"), holder, {12.f, 0.f, 8.f},
                                      glm::quat(1.f, 0.f, 0.f, 0.f));
    container->Add(late);
    holder->SetActive(true);
    world->RunFor(2.1f);
    EXPECT_TRUE(transition->NeedTransit());
    graveyard->Remove(c);
}

// What a desk hands back is all that graves and hand-over zones take: a bouquet of either kind goes
// into its coffin, so no customer is left holding something nobody will take from it.
TEST_F(Journeys, ADeskPutsEitherBouquetIntoItsCoffin) {
    for (const char* bouquet : {"Items/Bouquet", "Items/UpgradedBouquet"}) {
        SCOPED_TRACE(bouquet);
        engine::SceneObject* holder = world->Make("DeskZone");
        holder->transform().SetPosition({0.f, 0.f, 3.f});
        auto* desk = engine::Instantiate(resources.LoadTemplate<CashDesk>("Customers/CashDesk"), holder);
        StackPresenter* place = desk->CoffinStacks()[0].Get();
        for (const char* item : {"Items/Coffin", bouquet}) {
            auto* s = engine::Instantiate(resources.LoadTemplate<Stackable>(item), At(place), glm::quat(1.f, 0.f, 0.f, 0.f));
            place->AddToStack(s);
            world->RunFor(0.5f);
        }
        EXPECT_EQ(place->Count(), 1);
        EXPECT_EQ(place->CalculateCount(StackableType::FlowerCoffin), 1);
        engine::Destroy(holder);
        world->Step();
    }
}

} // namespace
