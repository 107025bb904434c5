// The pile: its value and order, what it writes under its key, and the bills it brings back.
#include "MoneyFixture.h"

#include "platform/base/Errors.h"

#include <limits>

using moneytest::MoneySession;

namespace {

class MoneyPile : public MoneySession {
protected:
    // Makes a bill with a chosen value directly, without the template, so that a pile's value can
    // differ from its number of bills.
    Dollar* Bill(int32_t value) {
        auto* d = world->Make("Bill")->AddComponent<Dollar>();
        d->SetValue(value);
        return d;
    }
};

TEST_F(MoneyPile, TheValueIsTheSumOfTheBillsLyingThereAndTheLastBillLeavesFirst) {
    MoneyZone* pile = MakePile("");
    Frames(1);
    int changed = 0, removed = 0;
    pile->Changed.Subscribe([&] { ++changed; });
    pile->Removed.Subscribe([&] { ++removed; });

    Dollar* one = Bill(1);
    Dollar* five = Bill(5);
    Dollar* ten = Bill(10);
    pile->Add(one);
    pile->Add(five);
    // The five is taken off and put back later above the ten, so the removal order below follows
    // the order of adding and not the value.
    EXPECT_EQ(pile->Remove(), five);
    pile->Add(ten);
    pile->Add(five);
    EXPECT_EQ(pile->Dollars(), 3);
    // Three bills lie there, worth 1 + 10 + 5 = 16.
    EXPECT_EQ(pile->DollarsValue(), 16);
    EXPECT_EQ(pile->Remove(), five);
    EXPECT_EQ(pile->Remove(), ten);
    EXPECT_EQ(pile->Remove(), one);
    EXPECT_EQ(pile->DollarsValue(), 0);
    // Four adds and four removals each raise Changed once; Removed counts only the removals.
    EXPECT_EQ(changed, 8);
    EXPECT_EQ(removed, 4);

    try {
        pile->Remove();
        ADD_FAILURE() << "an empty pile gave a bill";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No money");
    }
}

TEST_F(MoneyPile, BillsLyingThereAtQuitAreThereAgainAfterARestart) {
    MoneyZone* pile = MakePile("Desk1Pile");
    Frames(1);
    pile->SpawnMoney(7);
    Frames(7);
    EXPECT_EQ(pile->Dollars(), 7);
    EXPECT_EQ(save->GetInt("Desk1Pile"), 7);
    // Remove hands the bill to the caller, who has to destroy its object. The stored count follows
    // at once, from 7 to 4.
    for (int i = 0; i < 3; ++i) engine::Destroy(&pile->Remove()->object());
    EXPECT_EQ(save->GetInt("Desk1Pile"), 4);

    Restart();
    pile = MakePile("Desk1Pile");
    Frames(1);
    EXPECT_EQ(pile->Dollars(), 0); // it starts, waits a frame, then spawns one bill a frame
    Frames(2);
    EXPECT_EQ(pile->Dollars(), 2);
    // A crash now must not lose the two bills still to come.
    EXPECT_EQ(save->GetInt("Desk1Pile"), 4);
    // Two bills are still owed, so three frames leave one to spare, and the pile must stop at 4.
    Frames(3);
    EXPECT_EQ(pile->Dollars(), 4);
    EXPECT_EQ(pile->DollarsValue(), 4);
    EXPECT_EQ(save->GetInt("Desk1Pile"), 4);
}

TEST_F(MoneyPile, ASwitchedOffPileKeepsWhatItStillOwesAndSpawnsItWhenSwitchedOn) {
    MoneyZone* pile = MakePile("Desk2Pile");
    pile->SpawnMoney(6);
    Frames(3);
    pile->SetEnabled(false);
    // The stored count covers the 3 bills lying there and the 3 still owed.
    EXPECT_EQ(save->GetInt("Desk2Pile"), 6);
    Frames(5);
    EXPECT_EQ(pile->Dollars(), 3);
    pile->SetEnabled(true);
    // Only three bills are left to spawn; the extra frames show that the pile does not start again
    // from 6.
    Frames(6);
    EXPECT_EQ(pile->Dollars(), 6);
}

TEST_F(MoneyPile, ThePileWithoutAKeyWritesNothing) {
    MoneyZone* pile = MakePile("");
    pile->SpawnMoney(2);
    // Four frames are more than two bills need, so any write caused by spawning would have
    // happened by now.
    Frames(4);
    EXPECT_EQ(pile->Dollars(), 2);
    EXPECT_FALSE(save->HasKey(""));
}

// A stored count far beyond what a pile shows: the pile lays out at most kMostSpawnedShown bills,
// keeps the rest (counted and saved, never wrapped negative) and brings more as they are taken.
TEST_F(MoneyPile, AHugeStoredCountShowsABoundedPileAndKeepsTheRestAsANumber) {
    constexpr int32_t kShown = MoneyZone::kMostSpawnedShown;
    const int32_t stored[] = {std::numeric_limits<int32_t>::max(), kShown + 40};
    for (const int32_t count : stored) {
        SCOPED_TRACE(count);
        save->SetInt("BigPile", count);
        MoneyZone* pile = MakePile("BigPile");
        Frames(kShown + 60);
        EXPECT_EQ(pile->Dollars(), kShown);
        EXPECT_EQ(pile->BillsToCome(), count - kShown);
        EXPECT_EQ(save->GetInt("BigPile"), count);
        // A second spawn on top saturates the count instead of wrapping it.
        pile->SpawnMoney(count);
        Frames(2);
        EXPECT_EQ(pile->Dollars(), kShown);
        EXPECT_GE(save->GetInt("BigPile"), count);

        for (int i = 0; i < 5; ++i) engine::Destroy(&pile->Remove()->object());
        Frames(7);
        EXPECT_EQ(pile->Dollars(), kShown) << "the room taken is filled from what was kept";
        Restart();
    }
}

} // namespace
