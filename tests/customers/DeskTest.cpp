// Cash desks: when they take deliveries, where goods go, what the customer pays and takes, and how
// customers share desks.
#include "CustomersFixture.h"

#include "ai/AIMovement.h"
#include "core/Progress.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CustomerTrigger.h"
#include "customers/HasEmptyCashDeskTransition.h"
#include "customers/PurchaseList.h"
#include "customers/TakeCashDeskState.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

using T = StackableType;

class Desks : public CustomersTest {
protected:
    // Seconds on the world's own clock, so measured delays do not depend on how fast the test
    // runs.
    double Now() { return world->clock().time(); }
    // A carrier standing at `at` with these goods on its stack, as the player would.
    StackPresenter* Carrier(glm::vec3 at, std::vector<const char*> items) {
        engine::SceneObject* o = world->Make("Carrier");
        // Inactive until the stack is configured, so that it wakes with its view and goods table
        // in place. The goods themselves are added after activation, the last of them ending on
        // top.
        o->SetActive(false);
        o->transform().SetPosition(at);
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        o->AddComponent<engine::RigidBody>()->SetKinematic(true); // a still, bodiless collider meets no trigger
        auto* view = o->AddComponent<StackHolder>();
        auto* stack = o->AddComponent<StackPresenter>();
        stack->Configure(view, 12, {&resources.LoadAsset<StackableTypes>("Player/Goods")});
        o->SetActive(true);
        for (const char* item : items)
            stack->AddToStack(engine::Instantiate(resources.LoadTemplate<Stackable>(item), at, glm::quat(1.f, 0.f, 0.f, 0.f)));
        return stack;
    }
    void EveryGoodOrderable() {
        // An entry in these lists makes bouquets and tombstones orderable. Call this before
        // spawning: an order that is already made does not gain the extra lines.
        resources.LoadAsset<ListProgress>("Customers/BouquetWorkshops").Add("Bought");
        resources.LoadAsset<ListProgress>("Customers/TombstoneWorkshops").Add("Bought");
    }
    // A customer that will carry `bodies` bodies (its order is made again before its start).
    Customer* SpawnCarrying(int32_t bodies, glm::vec3 at = {0.f, 0.f, -8.f}) {
        // A creature: it orders tombstones too (humans, bound for the crematorium, order none).
        Customer* c = Spawn("Customers/CreatureCustomer", at);
        c->CreateNewPurchaseList(bodies);
        return c;
    }
    glm::vec3 Zone(CashDesk* desk, const char* name) { return desk->object().Find(name)->transform().position(); }
    // The customer's state object for being at a desk. Tests compare it with CurrentState() and
    // ask it which desk was given.
    TakeCashDeskState* DeskState(Customer* c) { return c->object().Find("States")->GetComponent<TakeCashDeskState>(); }
    // Adds up one type over all coffin places. Merged goods count under their new type: a body
    // that has become part of a flower coffin is no longer a DeadBody here.
    int32_t Count(CashDesk* desk, T type) {
        int32_t n = 0;
        for (const auto& place : desk->CoffinStacks()) n += place->CalculateCount(type);
        return n;
    }
};

TEST_F(Desks, AcceptNothingUntilOneSecondAfterTheCustomerEntered) {
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    auto* area = desk->object().Find("CustomerArea")->GetComponent<CustomerTrigger>();
    // Negative means not yet; the tests below mark their unset times the same way.
    double entered = -1;
    area->Enter.Subscribe([&](Customer*) { entered = Now(); });
    Customer* c = SpawnCarrying(1);
    ASSERT_TRUE(RunUntil([&] { return entered >= 0; }));
    // The desk belongs to the customer by the time it steps into the area, but takes deliveries
    // only a second later.
    EXPECT_EQ(desk->ActiveCustomer(), c);
    ASSERT_TRUE(RunUntil([&] { return desk->Active(); }));
    EXPECT_NEAR(Now() - entered, 1.0, 0.05);
}

// The volume in front of a desk, driven by hand: the desk is taken by a customer standing far off,
// and its volume reports entries at chosen times.
TEST_F(Desks, OnlyTheFirstEntryOfTheCustomerHoldingTheDeskStartsItsSecond) {
    struct Step {
        float at;       // seconds after the first entry
        enum { Holder, Other, Freed } who;
    };
    struct Case {
        const char* name;
        std::vector<Step> entries;
        double activeAt; // seconds after the first entry; < 0: never (within 3 s)
    };
    const Case cases[] = {
        {"one entry", {{0.f, Step::Holder}}, 1.0},
        {"back in half way keeps the first second", {{0.f, Step::Holder}, {0.5f, Step::Holder}}, 1.0},
        {"somebody else is ignored", {{0.f, Step::Other}}, -1.0},
        {"the last customer passing a freed desk", {{0.f, Step::Holder}, {1.5f, Step::Freed}}, 1.0},
    };
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    auto* area = desk->object().Find("CustomerArea")->GetComponent<CustomerTrigger>();
    auto standing = [&](glm::vec3 at) {
        // Not sent into its states: it only stands there.
        return engine::Instantiate(resources.LoadTemplate<Customer>("Customers/HumanCustomer"), at,
                                   glm::quat(1.f, 0.f, 0.f, 0.f));
    };
    Customer* holder = standing({12.f, 0.f, 12.f});
    Customer* other = standing({-12.f, 0.f, 12.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk->Leave();
        desk->Take(holder);
        desk->Place({}); // at the desk with no body to lay down: only the second is waited for
        const double start = Now();
        double activeAt = -1;
        bool freedActive = false;
        size_t next = 0;
        world->RunUntil(
            [&] {
                const double t = Now() - start;
                while (next < c.entries.size() && t + 1e-6 >= c.entries[next].at) {
                    const Step& step = c.entries[next++];
                    if (step.who == Step::Freed) desk->Leave();
                    area->Enter.Raise(step.who == Step::Other ? other : holder);
                }
                if (activeAt < 0 && desk->Active() && !desk->Free()) activeAt = t;
                if (desk->Free() && desk->Active()) freedActive = true;
                return false;
            },
            3.f);
        if (c.activeAt >= 0.0)
            EXPECT_NEAR(activeAt, c.activeAt, 0.05);
        else
            EXPECT_LT(activeAt, 0.0);
        EXPECT_FALSE(freedActive) << "a free desk took deliveries";
    }
}

TEST_F(Desks, AFullOrderNeedsSixStepsPaysSixtyAndGoesInLineOrder) {
    // Has to come before the customer is made, or its order would hold coffins alone.
    EveryGoodOrderable();
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(2);
    ASSERT_TRUE(RunUntil([&] { return desk->Active() && Count(desk, T::DeadBody) == 2; }))
        << desk->Active() << " " << Count(desk, T::DeadBody) << " carried " << c->Stack()->Count();
    // Two bodies ask for two coffins, two bouquets and two tombstones: three lines, six goods, 60
    // in all.
    ASSERT_EQ(c->PurchaseList()->Items().size(), 3u);
    EXPECT_EQ(c->PurchaseList()->TotalPrice(), 60);

    // The bouquets on top; the coffin line comes first all the same.
    StackPresenter* carrier = Carrier(Zone(desk, "CoffinZone"),
                                      {"Items/Coffin", "Items/Coffin", "Items/Bouquet", "Items/Bouquet"});
    // Filled from the carrier's Removed event, so it holds the types in the order in which they
    // left the stack.
    std::vector<T> delivered;
    carrier->Removed.Subscribe([&](Stackable* s) { delivered.push_back(s->Type()); });
    auto* zone = desk->object().Find("CoffinZone")->GetComponent<CashDeskInteractable>();
    ASSERT_TRUE(RunUntil([&] { return carrier->Count() == 0; }))
        << "serving " << (zone->EnteredStack ? zone->EnteredStack->object().name() : "nobody") << " left "
        << carrier->Count() << " wanted " << c->PurchaseList()->Items().size() << " at " << At(carrier).x << ","
        << At(carrier).z;
    ASSERT_EQ(delivered.size(), 4u);
    // The coffins lie under the bouquets, so the desk picks goods by the order's lines and not
    // from the top of the stack.
    EXPECT_EQ(delivered[0], T::Coffin);
    EXPECT_EQ(delivered[1], T::Coffin);
    world->RunFor(1.f); // mergers: body + coffin, coffin + bouquet
    for (const auto& place : {desk->CoffinStacks()[0], desk->CoffinStacks()[1]}) {
        EXPECT_EQ(place->CalculateCount(T::FlowerCoffin), 1) << "a coffin per place, the next place for the next";
        EXPECT_EQ(place->Count(), 1);
    }
    // Two bodies fill two of the three places; the last one stays empty.
    EXPECT_EQ(desk->CoffinStacks()[2]->Count(), 0);

    StackPresenter* stones = Carrier(Zone(desk, "TombstoneZone"), {"Items/Tombstone", "Items/Tombstone"});
    // The tombstones are the last open line, and they are handed over in a zone of their own.
    ASSERT_TRUE(RunUntil([&] { return c->PurchaseList()->Empty(); }));
    EXPECT_EQ(stones->Count(), 0);
    // The money may reach the pile after the order is complete, so the sum is waited for and not
    // read at once.
    ASSERT_TRUE(RunUntil([&] { return desk->GetMoneyZone()->DollarsValue() == 60; }));
}

TEST_F(Desks, TheCustomerTakesItsGoodsOnSchedule) {
    EveryGoodOrderable();
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(1);
    // The body has left the customer's stack by now, so what is added to that stack later is
    // bought goods.
    ASSERT_TRUE(RunUntil([&] { return desk->Active() && Count(desk, T::DeadBody) == 1; }));
    Carrier(Zone(desk, "CoffinZone"), {"Items/Coffin", "Items/Bouquet"});
    Carrier(Zone(desk, "TombstoneZone"), {"Items/Tombstone"});
    double lastDelivery = -1;
    // The list runs empty with the last delivery, which is the zero point for the schedule below.
    c->PurchaseList()->BecameEmpty.Subscribe([&] { lastDelivery = Now(); });
    std::vector<std::pair<double, T>> taken;
    c->Stack()->Storage().Added.Subscribe([&](Stackable* s) { taken.emplace_back(Now(), s->Type()); });
    double tookAll = -1, pileOff = -1, pileOn = -1;
    DeskState(c)->TookAllItems.Subscribe([&] { tookAll = Now(); });
    engine::Collider* pile = desk->GetMoneyZone()->GetComponent<engine::Collider>();
    ASSERT_TRUE(RunUntil([&] {
        // The pile's collider is watched by polling. It is enabled to begin with, so its return
        // counts only after it has been seen switched off.
        if (pileOff < 0 && !pile->enabled()) pileOff = Now();
        if (pileOff >= 0 && pileOn < 0 && pile->enabled()) pileOn = Now();
        return tookAll >= 0 && pileOn >= 0;
    }));
    ASSERT_EQ(taken.size(), 2u); // the flower coffin, then the tombstone
    EXPECT_EQ(taken[0].second, T::FlowerCoffin);
    EXPECT_EQ(taken[1].second, T::Tombstone);
    // Counted from the last delivery, the flower coffin is taken at 1.5 s, the tombstone at 1.75
    // s, and the customer is done at 2.0 s. The pile's collider goes off with the first item at
    // 1.5 s and comes back at 2.5 s.
    EXPECT_NEAR(taken[0].first - lastDelivery, 1.5, 0.05);
    EXPECT_NEAR(taken[1].first - taken[0].first, 0.25, 0.03);
    EXPECT_NEAR(tookAll - taken[1].first, 0.25, 0.03);
    EXPECT_NEAR(pileOff, taken[0].first, 0.03);
    EXPECT_NEAR(pileOn - pileOff, 1.0, 0.05);
    EXPECT_TRUE(desk->Free());
}

// The walk to the desk is the state's: a customer taken out of the state on its way stops where
// it is, and the arrival it no longer waits for never lays its bodies on the desk.
TEST_F(Desks, ACustomerTakenOutOfTheDeskStateOnItsWayStopsAndLaysNothingDown) {
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(1);
    AIMovement* walk = c->Movement();
    ASSERT_TRUE(RunUntil([&] { return DeskState(c)->enabled() && walk->enabled(); }));
    world->RunFor(0.2f);
    ASSERT_TRUE(walk->enabled()) << "still on its way";
    c->Transit(nullptr);
    EXPECT_FALSE(walk->enabled()) << "its walk ended with the state";
    const glm::vec3 stoppedAt = c->transform().position();
    world->RunFor(5.f);
    EXPECT_LT(glm::length(c->transform().position() - stoppedAt), 0.3f) << "it stood where it was left";
    EXPECT_FALSE(walk->Completed());
    EXPECT_EQ(Count(desk, T::DeadBody), 0);
    EXPECT_EQ(c->Stack()->CalculateCount(T::DeadBody), 1);
}

// The customer takes its goods one every 0.25 s after the desk has handed them all over; one of
// them destroyed meanwhile (a clearing, a merge) is skipped, never reached through a stale pointer.
TEST_F(Desks, AGoodDestroyedWhileTheCustomerTakesTheOthersIsSkipped) {
    EveryGoodOrderable();
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(1);
    ASSERT_TRUE(RunUntil([&] { return desk->Active() && Count(desk, T::DeadBody) == 1; }));
    Carrier(Zone(desk, "CoffinZone"), {"Items/Coffin", "Items/Bouquet"});
    Carrier(Zone(desk, "TombstoneZone"), {"Items/Tombstone"});
    engine::Ref<Stackable> tombstone;
    c->PurchaseList()->BecameEmpty.Subscribe([&] {
        for (Stackable* s : engine::Scene::FindAll<Stackable>())
            if (s->Type() == T::Tombstone) tombstone = s;
    });
    std::vector<T> taken;
    c->Stack()->Storage().Added.Subscribe([&](Stackable* s) {
        taken.push_back(s->Type());
        // Handed over already, waiting its turn: gone before the customer reaches it.
        if (Stackable* t = tombstone.Get(); t && taken.size() == 1) engine::Destroy(&t->object());
    });
    bool tookAll = false;
    DeskState(c)->TookAllItems.Subscribe([&] { tookAll = true; });
    ASSERT_TRUE(RunUntil([&] { return tookAll; }));
    EXPECT_EQ(taken, (std::vector<T>{T::FlowerCoffin}));
    EXPECT_FALSE(tombstone);
    EXPECT_TRUE(desk->Free());
}

TEST_F(Desks, ADeskBoughtWhileTheHeadWaitsIsTakenTwoSecondsLater) {
    Queue({0.f, 0.f, -2.f});
    Desk({-4.f, 0.f, 3.f});
    // Nobody brings this customer its coffin, so it keeps the first desk for the whole test.
    Customer* busy = SpawnCarrying(1);
    world->RunFor(0.5f); // it has the desk before the next one comes
    Customer* head = SpawnCarrying(1, {2.f, 0.f, -8.f});
    ASSERT_TRUE(RunUntil([&] { return busy->CurrentState() == DeskState(busy); }));
    // Longer than the two seconds measured below, so the head is really waiting for a desk and not
    // just on its way to one.
    world->RunFor(3.f);
    ASSERT_NE(head->CurrentState(), DeskState(head));
    const double bought = Now();
    Desk({4.f, 0.f, 3.f}, "Desk2");
    ASSERT_TRUE(RunUntil([&] { return head->CurrentState() == DeskState(head); }));
    EXPECT_NEAR(Now() - bought, 2.0, 0.05);
    // The list keeps desks in the order they were unlocked, so index 1 is the one just bought.
    EXPECT_EQ(DeskState(head)->Desk(), desks->Data()[1]);
}

TEST_F(Desks, WithTwoQueuesEachHeadAnswersAFreeDeskAndNobodyIsLeftWithout) {
    // With two places per queue, the first two customers fill the first queue and the third has to
    // head the second.
    Queue({-3.f, 0.f, -2.f}, 2);
    Queue({3.f, 0.f, -2.f}, 2);
    Customer* a = SpawnCarrying(1, {-3.f, 0.f, -8.f});      // heads the first queue
    Customer* behind = SpawnCarrying(1, {-2.f, 0.f, -9.f}); // behind it
    Customer* b = SpawnCarrying(1, {3.f, 0.f, -8.f});       // the first is full: heads the second
    ASSERT_EQ(shop->Queues()[1]->Peek(), b);
    world->RunFor(2.f);

    Desk({0.f, 0.f, 4.f});
    // Just over the two seconds a waiting head takes to answer a new desk.
    world->RunFor(2.2f);
    EXPECT_EQ(a->CurrentState(), DeskState(a));
    EXPECT_EQ(b->CurrentState(), DeskState(b));
    // Heads alone answer; whoever stands behind one stays in line.
    EXPECT_NE(behind->CurrentState(), DeskState(behind));
    // One of the two heads has the desk; the other waits for the next one instead of being stuck.
    CashDesk* taken = desks->Data()[0];
    Customer* served = taken->ActiveCustomer();
    // Either head may win the desk, so the test finds out which one did and follows the other.
    ASSERT_TRUE(served == a || served == b);
    Customer* waiting = served == a ? b : a;
    // The loser is in its desk state too, but without a desk. It must remain able to receive the
    // next one that is unlocked.
    EXPECT_EQ(DeskState(waiting)->Desk(), nullptr);
    Desk({6.f, 0.f, 4.f}, "Desk2");
    ASSERT_TRUE(RunUntil([&] { return DeskState(waiting)->Desk() == desks->Data()[1]; }, 3.f));
}

// A head left without a desk takes the next one the moment it is bought, while it still grows into
// place: it walks to where the desk's wait point ends up, not to where it stood under the counter in
// the first frame, and lays its bodies down.
TEST_F(Desks, AHeadWaitingForADeskWalksToOneThatIsStillGrowingIntoPlace) {
    Queue({-3.f, 0.f, -2.f}, 2);
    Queue({3.f, 0.f, -2.f}, 2);
    Customer* a = SpawnCarrying(1, {-3.f, 0.f, -8.f});
    SpawnCarrying(1, {-2.f, 0.f, -9.f});
    Customer* b = SpawnCarrying(1, {3.f, 0.f, -8.f});
    world->RunFor(2.f);
    Desk({0.f, 0.f, 4.f});
    world->RunFor(2.2f);
    Customer* waiting = desks->Data()[0]->ActiveCustomer() == a ? b : a;
    ASSERT_EQ(DeskState(waiting)->Desk(), nullptr);
    CashDesk* grown = Desk({6.f, 0.f, 4.f}, "Desk2", true);
    ASSERT_TRUE(RunUntil([&] { return DeskState(waiting)->Desk() == grown; }, 1.f));
    world->RunFor(1.5f); // grown
    const glm::vec3 point = grown->CustomerWaitPoint()->transform().position();
    const glm::vec3 goingTo = waiting->Movement()->Agent()->destination();
    EXPECT_LT(glm::distance(glm::vec2(goingTo.x, goingTo.z), glm::vec2(point.x, point.z)), 0.3f)
        << "walks to " << goingTo.x << ", " << goingTo.z << " instead of " << point.x << ", " << point.z;
    auto bodies = [&] {
        int32_t n = 0;
        for (const auto& place : grown->CoffinStacks()) n += place->CalculateCount(StackableType::DeadBody);
        return n;
    };
    EXPECT_TRUE(RunUntil([&] { return bodies() == 1; }, 10.f))
        << "stood at " << At(waiting).x << ", " << At(waiting).z << ", the wait point at "
        << grown->CustomerWaitPoint()->transform().position().x << ", "
        << grown->CustomerWaitPoint()->transform().position().z;
}

TEST_F(Desks, BodiesBeyondTheCoffinPlacesStayWithTheCustomerWhichOrdersForTheRest) {
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(4);
    // Starts before the customer reaches the desk, so that the message about the bodies left over
    // is caught.
    testing::internal::CaptureStderr();
    // Four bodies meet three coffin places: three are laid down and one stays on the customer's
    // stack.
    ASSERT_TRUE(RunUntil([&] { return Count(desk, T::DeadBody) == 3; }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("took 3 of 4 bodies"), std::string::npos) << said;
    // The message names the desk by its path in the scene, holder first, so one desk can be told
    // from another.
    EXPECT_NE(said.find("DeskZone/CashDesk"), std::string::npos) << said;
    EXPECT_EQ(c->Stack()->CalculateCount(T::DeadBody), 1);
    // The order follows the bodies laid down, so it asks for three coffins and not four. Otherwise
    // the customer would wait for a coffin that has no place.
    EXPECT_EQ(c->PurchaseList()->Count(T::Coffin), 3);
    Carrier(Zone(desk, "CoffinZone"), {"Items/Coffin", "Items/Coffin", "Items/Coffin"});
    ASSERT_TRUE(RunUntil([&] { return desk->Free(); }, 20.f));
    // Bouquets and tombstones were not made orderable here, so three coffins at 10 each are the
    // whole bill.
    EXPECT_EQ(desk->GetMoneyZone()->DollarsValue(), 30);
}

TEST_F(Desks, ACustomerWithNothingToBuyFreesTheDeskWithoutPaying) {
    Queue({0.f, 0.f, -2.f});
    CashDesk* desk = Desk({0.f, 0.f, 3.f});
    Customer* c = SpawnCarrying(0);
    // The desk starts out free, so the customer must be seen holding it first; otherwise the wait
    // for Free() would succeed at once and prove nothing.
    ASSERT_TRUE(RunUntil([&] { return desk->ActiveCustomer() == c; }));
    ASSERT_TRUE(RunUntil([&] { return desk->Free(); }, 15.f));
    EXPECT_EQ(desk->GetMoneyZone()->DollarsValue(), 0);
}

} // namespace
