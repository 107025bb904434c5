// Bills between the pile and the wallet are saved as money in flight: a quit or a kill while they
// fly loses none of them, and none is counted twice.
#include "MoneyFixture.h"

#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "platform/testing/KillWhenReady.h"

using moneytest::MoneySession;

namespace {

class MoneyInFlight : public MoneySession {
protected:
    MoneyZone* PileOf(int32_t bills) {
        MoneyZone* pile = MakePile("Pile");
        for (int i = 0; i < bills; ++i)
            pile->Add(engine::Instantiate(BillTemplate(), glm::vec3(0.f), glm::quat(1, 0, 0, 0)));
        return pile;
    }
    // After a restart: the wallet's balance (once it has been enabled) and the pile's stored count.
    struct Counted {
        int32_t wallet = 0;
        int32_t pile = 0;
        int32_t lifetime = 0;
    };
    Counted CountAfterRestart() {
        Counted c;
        c.pile = save->GetInt("Pile");
        auto player = MakePlayer();
        Frames(1);
        c.wallet = player.wallet->Value();
        c.lifetime = lifetime.CurrentProgress();
        return c;
    }
};

// A stored in-flight total is credited only when the game could have had that much in flight: a
// damaged one would make money. Each case: what the store held, what the wallet gets, what is said.
TEST_F(MoneyInFlight, ADamagedStoredTotalIsNotPaidOut) {
    struct Case {
        int32_t stored;
        int32_t credited;
        const char* said; // null: nothing
    };
    const Case cases[] = {
        {std::numeric_limits<int32_t>::max(), 0, "is more than can ever be in flight (100000); crediting nothing"},
        {MoneyHolder::kMostInFlight + 1, 0, "is more than can ever be in flight"},
        {-5, 0, "is below 0; counting it as 0"},
        {std::numeric_limits<int32_t>::min(), 0, "is below 0; counting it as 0"},
        {MoneyHolder::kMostInFlight, MoneyHolder::kMostInFlight, nullptr},
        {7, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        save->SetInt(MoneyHolder::InFlightSaveKey, c.stored);
        // Nothing is spent here, so the balance is what the lifetime counter says was ever earned.
        const int32_t before = lifetime.CurrentProgress();
        testing::internal::CaptureStderr();
        auto player = MakePlayer();
        Frames(1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(player.wallet->Value(), before + c.credited);
        EXPECT_EQ(lifetime.CurrentProgress(), before + c.credited);
        // Rewritten either way: nothing is left in flight.
        EXPECT_FALSE(save->HasKey(MoneyHolder::InFlightSaveKey));
        if (c.said) {
            EXPECT_NE(err.find(std::string("\"MoneyInFlight\" (money on its way to the wallet) ") + c.said),
                      std::string::npos)
                << err;
        } else {
            EXPECT_EQ(err.find("MoneyInFlight"), std::string::npos) << err;
        }
        Restart();
    }
}

TEST_F(MoneyInFlight, ACleanQuitWhileBillsFlyCreditsThemAtTheNextStart) {
    auto player = MakePlayer();
    MoneyZone* pile = PileOf(12);
    int32_t balanceSeen = -1;
    player.wallet->BalanceChanged.Subscribe([&](int32_t b) { balanceSeen = b; });
    Frames(1);
    player.MoveTo(glm::vec3(0.f));
    Frames(4);
    ASSERT_EQ(pile->Dollars(), 0);
    // Shown and raised only as they land, as before; saved as in flight meanwhile.
    EXPECT_EQ(player.wallet->Value(), 0);
    EXPECT_EQ(balanceSeen, -1);
    EXPECT_EQ(player.wallet->MoneyInFlight(), 12);
    EXPECT_EQ(save->GetInt(MoneyHolder::InFlightSaveKey), 12);

    Restart();
    const Counted c = CountAfterRestart();
    EXPECT_EQ(c.pile, 0);
    EXPECT_EQ(c.wallet, 12);
    EXPECT_EQ(c.lifetime, 12);
    EXPECT_FALSE(save->HasKey(MoneyHolder::InFlightSaveKey));

    Restart(); // credited once only
    EXPECT_EQ(CountAfterRestart().wallet, 12);
}

TEST_F(MoneyInFlight, BillsThatLandLeaveNothingInFlightAndAWalletSwitchedOffKeepsItsOwn) {
    auto player = MakePlayer();
    PileOf(10);
    Frames(1);
    player.MoveTo(glm::vec3(0.f));
    Frames(3);
    // Switched off and on while its bills fly: they are its own, not an earlier game's.
    player.wallet->SetEnabled(false);
    player.wallet->SetEnabled(true);
    EXPECT_EQ(player.wallet->Value(), 0);
    Seconds(1.5f);
    EXPECT_EQ(player.wallet->Value(), 10);
    EXPECT_EQ(lifetime.CurrentProgress(), 10);
    EXPECT_EQ(player.wallet->MoneyInFlight(), 0);
    EXPECT_FALSE(save->HasKey(MoneyHolder::InFlightSaveKey));
}

TEST_F(MoneyInFlight, AKillAtAnyFrameLosesNoBill) {
    constexpr int32_t kBills = 600;
    End(); // the child plays on the save file alone
    const engine::testing::KilledChild run = engine::testing::KillWhenReady(
        [&](const std::function<void()>& ready) {
            Start();
            auto player = MakePlayer();
            MoneyZone* pile = PileOf(kBills);
            Frames(1);
            player.MoveTo(glm::vec3(0.f));
            for (;;) {
                // Tiny frames, one commit each: the pile drains over thousands of them and every
                // bill flies for thousands more, so the kill lands with bills in the air.
                world->Step(1e-4f);
                if (pile->Dollars() < kBills && player.wallet->MoneyInFlight() > 0) ready();
            }
        },
        std::chrono::milliseconds(300));
    ASSERT_TRUE(run.ready) << "the child never took a bill";
    ASSERT_TRUE(run.killed);

    Start();
    const Counted c = CountAfterRestart();
    EXPECT_LT(c.pile, kBills);
    EXPECT_EQ(c.wallet + c.pile, kBills);
    EXPECT_EQ(c.lifetime, c.wallet);
}

} // namespace
