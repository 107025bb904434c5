// The cashier: which desk it takes, what it fetches for it, when it lets the desk go, and the two
// transitions of its job.
#include "AssistantFixture.h"

#include "assistants/TakeItemsFromConveyorsState.h"
#include "customers/PurchaseList.h"

namespace {

using T = StackableType;

// Runs TakeItemsFromConveyorsState against desks that already have a customer at them. Tests set
// up the desks first, then stock conveyors or lock desks as the case needs, and start the
// assistant last. The desk's lock is the state shared between assistants: it names the holder, and
// a desk held by another one must be left alone. Results are read from that lock, from the job's
// ServingDesk, and from what the stack, the conveyors and the customer's order still contain.
class Cashier : public AssistantTest {
protected:
    // Desks at `at`, each with a customer waiting at it (one queue feeds them).
    std::vector<CashDesk*> WaitingDesks(std::vector<glm::vec3> at) {
        Queue({0.f, 0.f, -2.f}, 4);
        std::vector<CashDesk*> desks;
        for (size_t i = 0; i < at.size(); ++i) desks.push_back(Desk(at[i], "Desk" + std::to_string(i)));
        for (size_t i = 0; i < at.size(); ++i) {
            Customer* c = Spawn("Customers/HumanCustomer", {2.f * static_cast<float>(i), 0.f, -8.f});
            c->CreateNewPurchaseList(1);
        }
        // An EXPECT because this helper returns a value, and a gtest ASSERT works only in a void
        // function. After a timeout the failure is recorded, but the test still goes on with desks
        // that may not be active.
        EXPECT_TRUE(RunUntil([&] {
            for (CashDesk* d : desks)
                if (!d->Active()) return false;
            return true;
        }, 30.f));
        return desks;
    }
    Rig CashierRig(int32_t capacity = 4) { return MakeAssistant({0.f, 0.f, -4.f}, capacity, {"Player/Goods"}); }
    engine::SceneObject* other = nullptr;
    // Made on first use and then reused, so that locking a desk and later comparing its holder
    // refer to the same object.
    engine::SceneObject* Other() { return other ? other : (other = world->Make("OtherAssistant")); }
};

TEST_F(Cashier, OfTwoWaitingDesksOneHeldByAnotherAssistantItAlwaysTakesTheFreeOne) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}, {4.f, 0.f, 4.f}});
    desks[0]->Lock(Other());
    Rig r = CashierRig();
    auto* job = AddState<TakeItemsFromConveyorsState>(r);
    Start(r, job);
    // Repeated because with two desks a single right pick could be luck.
    for (int visit = 0; visit < 12; ++visit) {
        // No world step comes between Start or Transit and this line, so the desk has to be chosen
        // and locked while the job is being entered.
        EXPECT_EQ(job->ServingDesk(), desks[1]);
        EXPECT_EQ(desks[1]->Locked(), static_cast<engine::Object*>(r.assistant));
        EXPECT_EQ(desks[0]->Locked(), Other());
        r.assistant->Transit(job); // leaves (releasing its desk) and picks again
    }
}

TEST_F(Cashier, FetchesTheOrderFromItsConveyorAndServesTheDesk) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    Customer* customer = desks[0]->ActiveCustomer();
    ASSERT_NE(customer, nullptr);
    const int32_t ordered = customer->PurchaseList()->Count(T::Coffin);
    // The order must hold something, or the wait for an empty list below would succeed at once
    // with nothing fetched.
    ASSERT_GT(ordered, 0);
    Conveyor* workshop = Workshop({8.f, 0.f, -6.f});
    Fill(Output(workshop), "Coffin", 6);
    Rig r = CashierRig();
    Start(r, AddState<TakeItemsFromConveyorsState>(r));
    ASSERT_TRUE(RunUntil([&] { return customer->PurchaseList()->Empty(); }, 40.f));
    // The desk may be released a little after the order is complete, so the lock gets up to 2
    // seconds of its own.
    EXPECT_TRUE(RunUntil([&] { return !desks[0]->IsLocked(); }, 2.f));
}

TEST_F(Cashier, AStackThatFillsWhileCollectingSkipsTheRestOfTheOrder) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    // Gives the order a second kind of item, so that something is left to skip once the coffin has
    // filled the stack of 1.
    desks[0]->ActiveCustomer()->PurchaseList()->Add(T::Bouquet, 1);
    Conveyor* coffins = Workshop({8.f, 0.f, -6.f});
    Fill(Output(coffins), "Coffin", 4);
    Conveyor* bouquets = Workshop({-8.f, 0.f, -6.f}, "Production/BouquetWorkshop");
    Fill(Output(bouquets), "Bouquet", 4);
    Rig r = CashierRig(1);
    auto* job = AddState<TakeItemsFromConveyorsState>(r);
    Start(r, job);
    ASSERT_TRUE(RunUntil([&] { return r.stack->IsFull(); }, 20.f));
    // Full after the coffin: the bouquet is skipped and it walks to the desk with what it holds.
    ASSERT_TRUE(RunUntil([&] { return Near(r, desks[0]->ServePoint()->transform().position(), 0.3f); }, 20.f));
    // Checked at both ends: the output still has its 4 bouquets and the stack has none, so none
    // was picked up and lost on the way.
    EXPECT_EQ(Output(bouquets)->Count(), 4);
    EXPECT_EQ(r.stack->CalculateCount(T::Bouquet), 0);
}

TEST_F(Cashier, ADeskWhoseOrderIsNoLongerInItsStackIsReleasedAtOnceAndTheItemsStay) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    Rig r = CashierRig();
    Fill(r.stack, "Bouquet", 1); // the order is coffins only, and no conveyor makes them here
    auto* job = AddState<TakeItemsFromConveyorsState>(r);
    Start(r, job);
    EXPECT_EQ(job->ServingDesk(), desks[0]);
    bool released = false;
    // Looks after every frame and stops at the first one that finds the desk free. A single look
    // after four frames would miss the release if the desk had been locked again by then.
    for (int frame = 0; frame < 4 && !released; ++frame) {
        world->Step();
        released = !desks[0]->IsLocked();
    }
    EXPECT_TRUE(released);
    world->RunFor(2.f);
    EXPECT_EQ(r.stack->CalculateCount(T::Bouquet), 1);
}

TEST_F(Cashier, WithNoDeskToTakeItLooksAgainASecondLater) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    desks[0]->Lock(Other());
    Rig r = CashierRig();
    auto* job = AddState<TakeItemsFromConveyorsState>(r);
    Start(r, job);
    // The first search, at the start, finds the desk held. It is freed at 0.2 s, must still be
    // untaken at 0.8 s, and must be taken by 1.1 s, so the job looks again after its one second
    // wait and not as soon as the desk is free.
    world->RunFor(0.2f);
    desks[0]->Unlock();
    world->RunFor(0.6f);
    EXPECT_EQ(job->ServingDesk(), nullptr) << "still waiting out the second";
    EXPECT_FALSE(desks[0]->IsLocked());
    world->RunFor(0.3f);
    EXPECT_EQ(job->ServingDesk(), desks[0]);
    EXPECT_EQ(desks[0]->Locked(), static_cast<engine::Object*>(r.assistant));
}

TEST_F(Cashier, LeavingTheJobReleasesTheDesk) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    Rig r = CashierRig();
    auto* job = AddState<TakeItemsFromConveyorsState>(r);
    Start(r, job);
    ASSERT_EQ(desks[0]->Locked(), static_cast<engine::Object*>(r.assistant));
    // Leaves the job without entering another. No step follows, so the release must happen during
    // the exit itself.
    r.assistant->Transit(nullptr);
    EXPECT_FALSE(desks[0]->IsLocked());
    EXPECT_EQ(job->ServingDesk(), nullptr);
}

TEST_F(Cashier, HasCustomersLatchesOnAFreeWaitingDeskAndHasNoCustomersFollowsTheQueues) {
    std::vector<CashDesk*> desks = WaitingDesks({{-4.f, 0.f, 4.f}});
    Rig r = CashierRig();
    auto* waiting = AddState<TakeItemsFromConveyorsState>(r);
    // The targets are null because the test reads NeedTransit itself and has no next state to
    // reach.
    auto* has = AddTransition<HasCustomersTransition>(r, nullptr);
    auto* none = AddTransition<HasNoCustomersTransition>(r, nullptr);
    waiting->Configure({has, none});
    // Held before Start, so that the transition has no chance to see a free desk and latch too
    // early.
    desks[0]->Lock(Other());
    Start(r, waiting);
    world->RunFrames(3);
    EXPECT_FALSE(has->NeedTransit()) << "the only waiting desk is held";
    EXPECT_TRUE(none->NeedTransit()) << "the customer is at the desk, nobody in the queue";
    desks[0]->Unlock();
    world->RunFrames(2);
    ASSERT_TRUE(has->NeedTransit());
    // Takes the condition away again, with the only desk held as at the start, yet the answer must
    // stay true for the next frames.
    desks[0]->Lock(Other());
    world->RunFrames(3);
    EXPECT_TRUE(has->NeedTransit()) << "latched";
    // The only desk is occupied by the first customer, so this one has to queue. The other
    // transition then turns false again, which shows that it follows the queue and does not latch.
    Spawn("Customers/HumanCustomer", {6.f, 0.f, -8.f});
    ASSERT_TRUE(RunUntil([&] { return !none->NeedTransit(); }, 10.f));
}

} // namespace
