// The balance and the wallet: arithmetic, refusals, the order of AddMoney's effects, what is saved.
#include "MoneyFixture.h"

#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "money/MoneyBalance.h"
#include "money/MoneyView.h"
#include "platform/base/Errors.h"
#include "platform/ui/Text.h"

using Kestrum::Model::MoneyBalance;
using moneytest::MoneySession;

namespace {

// Reads the balance out of the saved JSON record. A record that does not parse, or has no
// "_value", throws and so fails the test instead of passing for a balance of 0.
int32_t StoredBalance(engine::KeyValueStore& store) {
    return nlohmann::json::parse(store.GetString(MoneyBalance::SaveKey)).at("_value").get<int32_t>();
}

// Runs each row on a fresh balance and checks both the final value and how often Changed was
// raised. A refused amount must leave the value alone and raise nothing.
TEST(MoneyBalance, AddsSpendsAndRefusesWhatIsNotAnAmount) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        int32_t start;
        bool add;
        int32_t value;
        int32_t expected;
        bool refused;
    };
    // Spending too much is not a refusal: 25 from 10 ends at 0. The saturating row starts 3 below
    // the largest int32_t and adds 10, which a plain sum could not hold, so it must stop at kMax.
    for (const Case& c : {
             Case{"add", 10, true, 5, 15, false},
             Case{"spend some", 10, false, 4, 6, false},
             Case{"spend exactly the balance", 10, false, 10, 0, false},
             Case{"spend more than the balance", 10, false, 25, 0, false},
             Case{"add past the largest value saturates", kMax - 3, true, 10, kMax, false},
             Case{"add 0", 10, true, 0, 10, true},
             Case{"add a negative amount", 10, true, -3, 10, true},
             Case{"spend 0", 10, false, 0, 10, true},
         }) {
        MoneyBalance balance;
        // Add refuses 0 and below, so every start value here is positive. It runs before the
        // subscription so that this first change is not counted.
        balance.Add(c.start);
        int changes = 0;
        balance.Changed.Subscribe([&] { ++changes; });
        if (c.refused) {
            try {
                c.add ? balance.Add(c.value) : balance.Spend(c.value);
                ADD_FAILURE() << c.what << ": not refused";
            } catch (const engine::ArgumentOutOfRangeException& e) {
                // The parameter name shows that the refusal is about the amount passed in.
                EXPECT_EQ(e.ParamName(), "value") << c.what;
            }
        } else {
            c.add ? balance.Add(c.value) : balance.Spend(c.value);
        }
        EXPECT_EQ(balance.Value(), c.expected) << c.what;
        // A clamped or saturated change still counts as exactly one change.
        EXPECT_EQ(changes, c.refused ? 0 : 1) << c.what;
    }
}

class Wallet : public MoneySession {};

TEST_F(Wallet, AddMoneyRaisesTheBalanceFirstThenTheLifetimeCounterAndStoresBoth) {
    auto player = MakePlayer(moneytest::kFarAway, false);
    Frames(1);
    // This first 10 is added before anyone subscribes. The 5 that follows must then report 15 in
    // both events, which tells a running total apart from the amount added.
    player.wallet->AddMoney(10);
    std::vector<std::string> events;
    player.wallet->BalanceChanged.Subscribe([&](int32_t b) { events.push_back("balance " + std::to_string(b)); });
    // Updated carries no value, so the handler reads the counter itself. The text therefore also
    // proves that the counter had already moved when the event was raised.
    lifetime.Updated.Subscribe([&] { events.push_back("lifetime " + std::to_string(lifetime.CurrentProgress())); });

    player.wallet->AddMoney(5);
    EXPECT_EQ(events, (std::vector<std::string>{"balance 15", "lifetime 15"}));
    Frames(1); // the frame's commit
    EXPECT_EQ(StoredBalance(*save), 15);
    EXPECT_EQ(save->GetInt("TotalMoney"), 15);

    // Spending touches the balance only.
    events.clear();
    // Spending 20 of 15 empties the wallet. The single event says 0, and the lifetime counter
    // stays at 15.
    player.wallet->SpendMoney(20);
    EXPECT_EQ(events, (std::vector<std::string>{"balance 0"}));
    EXPECT_EQ(lifetime.CurrentProgress(), 15);
    EXPECT_FALSE(player.wallet->HasMoney());
}

TEST_F(Wallet, ARefusedAmountRaisesAndStoresNothing) {
    auto player = MakePlayer(moneytest::kFarAway, false);
    Frames(1);
    int raised = 0;
    player.wallet->BalanceChanged.Subscribe([&](int32_t) { ++raised; });
    lifetime.Updated.Subscribe([&] { ++raised; });
    EXPECT_THROW(player.wallet->AddMoney(0), engine::ArgumentOutOfRangeException);
    // A frame commits what is pending, so the missing keys below mean that nothing was written,
    // not that a write was still waiting.
    Frames(1);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(save->HasKey(MoneyBalance::SaveKey));
    EXPECT_FALSE(save->HasKey("TotalMoney"));
}

TEST_F(Wallet, TheViewShowsZeroOnAFirstStartAndTheLastSavedBalanceAfterARestart) {
    auto makeView = [this](MoneyHolder* wallet) {
        auto* o = world->Make("Hud");
        // Activation is held until Configure has handed over the wallet and the text, so the view
        // never wakes without them.
        o->HoldActivation();
        auto* text = o->AddComponent<engine::ui::Text>();
        o->AddComponent<MoneyView>()->Configure(wallet, text);
        o->ReleaseActivation();
        return text;
    };
    auto player = MakePlayer(moneytest::kFarAway, false);
    engine::ui::Text* text = makeView(player.wallet);
    Frames(1);
    EXPECT_EQ(text->text(), "0");
    player.wallet->AddMoney(1234);
    // No frame runs between the wallet call and this check: the text has to follow the balance
    // within the call.
    EXPECT_EQ(text->text(), "1234");
    player.wallet->SpendMoney(34);
    EXPECT_EQ(text->text(), "1200");

    // No frame follows the last spending, so 1200 has to reach the file while the session ends.
    // Restart also destroys the old world, and with it the player and the text, so both are made
    // again below.
    Restart();
    player = MakePlayer(moneytest::kFarAway, false);
    text = makeView(player.wallet);
    Frames(1);
    EXPECT_EQ(player.wallet->Value(), 1200);
    EXPECT_EQ(text->text(), "1200");
}

TEST_F(Wallet, AStoredBalanceThatCannotBeTrustedStartsTheWalletAtZero) {
    struct Case {
        const char* stored;
        int32_t value;
    };
    // One good record, then three that must give 0: a negative balance, text that is not JSON, and
    // valid JSON without the expected field.
    for (const Case& c : {Case{R"({"_value":42})", 42}, Case{R"({"_value":-5})", 0}, Case{"not json", 0},
                          Case{R"({"_money":42})", 0}}) {
        // The record has to be in place before the player is made, because the wallet's value is
        // checked straight afterwards without a frame.
        save->SetString(MoneyBalance::SaveKey, c.stored);
        testing::internal::CaptureStderr(); // the store reports an unreadable record once
        auto player = MakePlayer(moneytest::kFarAway, false);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(player.wallet->Value(), c.value) << c.stored;
        // The old wallet goes before the next row writes its record, so no two wallets work on the
        // same key.
        engine::Destroy(player.object);
        Frames(1);
    }
}

} // namespace
