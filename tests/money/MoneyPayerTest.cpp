// Customers paying: a pile of bills one a frame, or a spray of loose bills that fall and come to rest.
#include "MoneyFixture.h"

#include "money/DroppableDollar.h"
#include "money/MoneyPayer.h"
#include "platform/base/Errors.h"

using moneytest::MoneySession;

namespace {

class Paying : public MoneySession {
protected:
    // The dollars argument sets how many loose bills are thrown for each unit paid. Paying onto a
    // pile does not depend on it: the first test passes 0 and still pays 12.
    MoneyPayer* Payer(int32_t dollars, glm::vec3 at = glm::vec3(3.f, 0.f, 0.f)) {
        auto* o = world->Make("Customer");
        o->transform().SetPosition(at);
        auto* payer = o->AddComponent<MoneyPayer>();
        payer->Configure(resources->LoadTemplate<DroppableDollar>("Money/LooseBill"), dollars);
        return payer;
    }
};

TEST_F(Paying, APricePaidOntoAPileArrivesOneBillAFrameThenTheCallbackRunsOnce) {
    MoneyZone* pile = MakePile("");
    MoneyPayer* payer = Payer(0);
    Frames(1);
    int calls = 0, completed = 0;
    payer->PayCompleted.Subscribe([&] { ++completed; });
    // The callback can be attached after Pay has started, because with a price above 0 it runs
    // only in a later frame.
    payer->Pay(pile, 12)->OnPayCompleted([&] { ++calls; });
    EXPECT_EQ(pile->Dollars(), 1); // the first at once
    // One bill is down already, so 11 more frames make 12. The callback waits for the frame after
    // the last bill.
    Frames(11);
    EXPECT_EQ(pile->Dollars(), 12);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, 0); // only the loose bills raise it
    EXPECT_EQ(pile->DollarsValue(), 12);

    // Nothing to pay: the callback at once. An inactive payer pays nothing at all.
    payer->OnPayCompleted([&] { ++calls; });
    // With a price of 0 the callback runs inside Pay, so it had to be registered beforehand. It
    // takes calls from 1 to 2.
    payer->Pay(pile, 0);
    EXPECT_EQ(calls, 2);
    payer->object().SetActive(false);
    payer->Pay(pile, 5);
    // Six frames would be enough for all five bills if the inactive payer had started paying.
    Frames(6);
    EXPECT_EQ(pile->Dollars(), 12);
}

TEST_F(Paying, LooseBillsAreThrownUpFallAndComeToRestThenPayCompletedIsRaisedOnce) {
    MakeFloor();
    MoneyPayer* payer = Payer(3);
    payer->SetPayDelay(0.f);
    Frames(1);
    int calls = 0, completed = 0;
    payer->PayCompleted.Subscribe([&] { ++completed; });
    payer->OnPayCompleted([&] { ++calls; });
    // Three bills for each of 2 units makes the 6 bills counted below.
    payer->Pay(2);
    ASSERT_EQ(world->scene().FindAll<DroppableDollar>().size(), 1u); // no wait with a delay of 0
    EXPECT_GT(world->scene().FindAll<DroppableDollar>()[0]->Body()->velocity().y, 5.f);

    // The wait has a limit of 5 simulated seconds, so a payment that never completes fails the
    // test instead of hanging it.
    ASSERT_TRUE(world->RunUntil([&] { return completed > 0; }, 5.f, moneytest::kStep));
    // These pointers are kept through the next wait. That holds because this scene has no player
    // to collect the bills.
    const auto bills = world->scene().FindAll<DroppableDollar>();
    EXPECT_EQ(bills.size(), 6u);
    EXPECT_EQ(calls, 1);
    // PayCompleted is about the throwing, not the landing, so coming to rest gets its own, longer
    // wait.
    ASSERT_TRUE(world->RunUntil(
        [&] {
            for (DroppableDollar* b : bills)
                if (!b->IsResting()) return false;
            return true;
        },
        20.f, moneytest::kStep));
    for (DroppableDollar* b : bills) {
        // A resting bill is kinematic, so the physics no longer moves it.
        EXPECT_TRUE(b->Body()->isKinematic());
        EXPECT_NEAR(b->transform().position().y, 0.f, 0.2f); // on the floor, not in it
    }
    // Checked again after the second wait, to catch an event or callback repeated while the bills
    // were settling.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Paying, DoublingTheLooseBillsWorksOnceUntilTheyAreBackToTheDefault) {
    MoneyPayer* payer = Payer(4);
    Frames(1);
    payer->MultiplyDollars();
    EXPECT_EQ(payer->Dollars(), 8);
    EXPECT_TRUE(payer->DollarsMultiplied());
    try {
        payer->MultiplyDollars();
        ADD_FAILURE() << "doubled twice";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Already multiplied");
    }
    // Returning to the default restores the 4 and clears the flag as well.
    payer->ReturnDefaultDollars();
    EXPECT_EQ(payer->Dollars(), 4);
    EXPECT_FALSE(payer->DollarsMultiplied());
}

} // namespace
