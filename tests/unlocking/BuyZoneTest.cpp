// Paying for a zone: standing still, a little every frame, across visits and restarts; unlocking once.
#include "UnlockingFixture.h"

#include "platform/base/Errors.h"

using unlocktest::UnlockingSession;
using unlocktest::Zone;

namespace {

// Walks players in and out of buy zones and compares the wallet, the amount still owed and the
// record in the save file. The tests on the shared session build their zones in code and let
// Seconds and Frames run the payment. A restart drops the zone table and makes the zone again, so
// whatever it still knows has come from the save. Unlock events have to be counted before the
// first frame, because a bought zone reports itself there. The last two tests use no player and
// call the BuyZone model directly in worlds of their own.
constexpr glm::vec3 kAt(0.f, 0.f, 0.f);

class BuyZones : public UnlockingSession {};

TEST_F(BuyZones, APriceOf100With30InTheWalletLeaves70OwedAcrossVisitsAndRestarts) {
    auto player = MakeWalkingPlayer(30);
    Zone zone = MakeZone("Desk2", 100, kAt);
    Frames(1);
    EXPECT_EQ(zone.price->text(), "100");

    player.MoveTo(kAt);
    Seconds(0.7f); // not yet 0.75 s of standing still
    EXPECT_EQ(player.wallet()->Value(), 30);
    Seconds(0.1f);
    // The number of steps in the last 0.05 s is not pinned, so later figures are relative to this
    // balance. Wallet and debt fall together: with 24 left, the next frame gives 21 in the wallet
    // and 91 owed, still 70 apart.
    const int32_t left = player.wallet()->Value();
    EXPECT_LT(left, 30);
    Frames(1); // 0.02 x 100 x 1.5 = 3 a frame
    EXPECT_EQ(player.wallet()->Value(), left - 3);
    EXPECT_EQ(zone.owed(), 70 + left - 3);
    Seconds(0.5f);
    EXPECT_EQ(player.wallet()->Value(), 0);
    EXPECT_EQ(zone.owed(), 70);
    EXPECT_EQ(zone.price->text(), "70");
    // Saved while paying, not only when the player leaves.
    EXPECT_EQ(StoredOwed("Desk2"), 70);

    player.MoveTo(unlocktest::kFarAway);
    Frames(2);
    player.wallet()->AddMoney(50);
    player.MoveTo(kAt);
    // Even after a full new wait of 0.75 s, the other 0.75 s holds about 37 steps, enough for 50
    // coins at 3 each: 70 - 50 = 20.
    Seconds(1.5f);
    EXPECT_EQ(zone.owed(), 20);
    EXPECT_EQ(player.wallet()->Value(), 0);

    Restart();
    player = MakeWalkingPlayer();
    zone = MakeZone("Desk2", 100, kAt);
    // Assigning a new Zone clears the old counts and swaps the presenter, so Count has to follow
    // the assignment and come before the frame that loads the zone.
    Count(zone);
    Frames(1);
    EXPECT_EQ(zone.owed(), 20);
    EXPECT_EQ(zone.price->text(), "20");
    player.wallet()->AddMoney(25);
    player.MoveTo(kAt);
    Seconds(1.5f);
    EXPECT_EQ(zone.owed(), 0);
    // 25 coins against a debt of 20: the 5 left over show that the last step is cut to what is
    // still owed.
    EXPECT_EQ(player.wallet()->Value(), 5);
    EXPECT_EQ(zone.unlocks, (std::vector<bool>{false}));
}

// At the usual rate a step would be 0.02 x 1 x 1.5 = 0.03 coin. The one expected step shows that
// it still takes a whole coin, so a cheap zone cannot stall on rounding.
TEST_F(BuyZones, APriceOf1UnlocksAtTheFirstStepOnceAndIsRestoredWithOnLoadAfterARestart) {
    auto player = MakeWalkingPlayer(10);
    Zone zone = MakeZone("Grave4", 1, kAt);
    Count(zone);
    int paymentSteps = 0;
    zone.presenter->Unlocking.Subscribe([&] { ++paymentSteps; });
    Frames(1);
    player.MoveTo(kAt);
    Seconds(0.8f);
    EXPECT_EQ(paymentSteps, 1);
    EXPECT_EQ(player.wallet()->Value(), 9);
    EXPECT_EQ(zone.firstTime, 1);
    EXPECT_EQ(zone.unlocked, 1);
    EXPECT_EQ(zone.unlocks, (std::vector<bool>{false}));
    EXPECT_FALSE(zone.presenter->IsPaying()); // the zone's volume went off and let the player go
    EXPECT_FALSE(zone.price->object().activeSelf());
    Seconds(1.f);
    EXPECT_EQ(player.wallet()->Value(), 9); // a paid zone takes nothing more
    EXPECT_EQ(zone.firstTime, 1);

    Restart();
    player = MakeWalkingPlayer();
    zone = MakeZone("Grave4", 1, kAt);
    Count(zone);
    Frames(1);
    // A restored zone raises Unlocked but not FirstTimeUnlocked, so one-time effects belong on the
    // latter. The content tells the two cases apart by the true it receives.
    EXPECT_EQ(zone.unlocks, (std::vector<bool>{true}));
    EXPECT_EQ(zone.unlocked, 1);
    EXPECT_EQ(zone.firstTime, 0);
    EXPECT_FALSE(zone.price->object().activeSelf());
    EXPECT_EQ(player.wallet()->Value(), 9);
}

TEST_F(BuyZones, OnlyAStopOfThreeQuartersOfASecondStartsThePayment) {
    // Marks walks where the number of steps depends on frame timing; for these the test only asks
    // that something was paid.
    constexpr int32_t kAny = -1;
    struct Walk {
        const char* what;
        std::vector<std::pair<bool, float>> legs; // moving?, seconds; then the player leaves
        int32_t paid;
    };
    const Walk walks[] = {
        {"walking straight through", {{true, 2.f}}, 0},
        {"standing 0.6 s, then leaving", {{false, 0.6f}}, 0},
        {"standing 0.5 s twice with a step between", {{false, 0.5f}, {true, 0.02f}, {false, 0.5f}}, kAny},
        // The wait that began with the stop still ends in one step (0.02 x 1000 x 1.5), no more.
        {"stopping, then walking on inside the zone", {{false, 0.5f}, {true, 1.f}}, 30},
        {"standing 1 s", {{false, 1.f}}, kAny},
    };
    int n = 0;
    for (const Walk& walk : walks) {
        auto player = MakeWalkingPlayer();
        // Each walk needs exactly 100 in the wallet, because the sum paid is worked out below as
        // 100 minus what remains.
        player.wallet()->SpendMoney(player.wallet()->Value() + 1); // what the last walk left
        player.wallet()->AddMoney(100);
        // The first walk is at x = 10, the second at 20, and so on. Earlier zones stay in the
        // world, so a separate place and GUID keep them out of this payment.
        const glm::vec3 at(10.f * static_cast<float>(++n), 0.f, 0.f);
        Zone zone = MakeZone("Walk" + std::to_string(n), 1000, at);
        Frames(1);
        player.MoveTo(at);
        for (const auto& [moving, seconds] : walk.legs) {
            // The player's speed is 0, so walking only changes whether it counts as moving; it
            // never carries the player out of the zone.
            player.SetWalking(moving);
            Seconds(seconds);
        }
        player.MoveTo(unlocktest::kFarAway);
        Frames(2);
        const int32_t paid = 100 - player.wallet()->Value();
        // Checked for each walk, even where the amount is open: the debt has to shrink by exactly
        // what left the wallet.
        EXPECT_EQ(1000 - zone.owed(), paid) << walk.what;
        if (walk.paid == kAny)
            EXPECT_GT(paid, 0) << walk.what;
        else
            EXPECT_EQ(paid, walk.paid) << walk.what;
        engine::Destroy(player.rig.object);
        Frames(1);
    }
}

// The GUID is the identity of a zone. Whoever asks first sets the price, so the order of the two
// MakeZone calls matters here, and again after the restart.
TEST_F(BuyZones, TwoPresentersWithOneGuidAreOneZone) {
    auto player = MakeWalkingPlayer(40);
    Zone a = MakeZone("Shared", 60, kAt);
    Zone b = MakeZone("Shared", 999, glm::vec3(10.f, 0.f, 0.f)); // its own price is ignored
    Count(a);
    Count(b);
    Frames(1);
    EXPECT_EQ(a.presenter->Zone(), b.presenter->Zone());
    EXPECT_EQ(b.price->text(), "60");

    player.MoveTo(kAt);
    Seconds(2.f);
    EXPECT_EQ(a.owed(), 20);
    // The player has only stood in the first area; the second price text follows because both
    // views show the same zone.
    EXPECT_EQ(b.price->text(), "20");

    player.wallet()->AddMoney(100);
    player.MoveTo(b.position());
    Seconds(2.f);
    // The first visit paid 40 of 60, so the second area asks for the remaining 20: 100 - 20 = 80.
    EXPECT_EQ(player.wallet()->Value(), 80);
    // Each presenter unlocks its own content, once.
    EXPECT_EQ(a.unlocks, (std::vector<bool>{false}));
    EXPECT_EQ(b.unlocks, (std::vector<bool>{false}));
    EXPECT_EQ(a.firstTime + b.firstTime, 2);

    Restart();
    a = MakeZone("Shared", 60, kAt);
    b = MakeZone("Shared", 999, glm::vec3(10.f, 0.f, 0.f));
    Count(a);
    Count(b);
    Frames(2);
    EXPECT_EQ(a.unlocks, (std::vector<bool>{true}));
    EXPECT_EQ(b.unlocks, (std::vector<bool>{true}));
}

// Nobody pays here, as there is no player at all. The flag is set before the zone wakes, and the
// first start counts as a real purchase, which is why content hears false first and true only
// after the restart.
TEST_F(BuyZones, AnAlwaysUnlockedZoneIsBoughtAtItsFirstStartAndRestoredLater) {
    auto alwaysUnlocked = [](NormalBuyZonePresenter& p) { p.SetAlwaysUnlocked(true); };
    Zone zone = MakeZone<NormalBuyZonePresenter>("Starter", 50, kAt, alwaysUnlocked);
    Count(zone);
    Frames(1);
    EXPECT_EQ(zone.unlocks, (std::vector<bool>{false}));
    EXPECT_EQ(zone.firstTime, 1);
    // StoredOwed gives -1 when there is no record, so 0 proves that the purchase was written.
    EXPECT_EQ(StoredOwed("Starter"), 0);

    Restart();
    zone = MakeZone<NormalBuyZonePresenter>("Starter", 50, kAt, alwaysUnlocked);
    Count(zone);
    Frames(1);
    EXPECT_EQ(zone.unlocks, (std::vector<bool>{true}));
    EXPECT_EQ(zone.firstTime, 0);
}

TEST_F(BuyZones, AZoneWithoutAGuidIsRefused) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(
        {
            MakeZone("", 10, kAt);
            Frames(1);
        },
        engine::StrictModeFailure);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("has no GUID"), std::string::npos);
    // The fixture starts with an empty table, so 0 means the refused zone left no entry behind
    // under an empty key.
    EXPECT_EQ(Kestrum::Model::BuyZone::TableSize(), 0u);
}

TEST(BuyZoneTable, EachWorldKeepsItsOwnZones) {
    using Kestrum::Model::BuyZone;
    engine::testing::TestWorld outer;
    // GetZone makes a zone at the first request and returns the same one afterwards. That is why
    // the last line can ask with 100 again and get 100 - 60 = 40.
    BuyZone::GetZone(100, "Desk2")->ReduceCost(60);
    {
        engine::testing::TestWorld inner; // a second game in the process
        EXPECT_EQ(BuyZone::TableSize(), 0u);
        EXPECT_EQ(BuyZone::GetZone(100, "Desk2")->CurrentCost(), 100);
    }
    EXPECT_EQ(BuyZone::TableSize(), 1u);
    EXPECT_EQ(BuyZone::GetZone(100, "Desk2")->CurrentCost(), 40);
}

// A stored record of another price than the level's: the level's price holds, money already paid
// still counts, a bought zone stays bought, and only a change the player would notice is said.
TEST(BuyZoneRecord, TheLevelsPriceHoldsOverAStoredOne) {
    using Kestrum::Model::BuyZone;
    struct Case {
        const char* stored;
        // What was paid is the stored total minus the stored current cost, and it is taken off
        // 100, not below 0. A stored 50 with 20 owed means 30 paid, so 70 remain; 500 with 300
        // owed means 200 paid, so nothing remains. A stored debt of 0 stays 0 whatever the totals
        // are.
        int32_t owed;     // of the level's 100
        bool reported;
    };
    const Case cases[] = {
        {R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 40}})", 40, false},
        {R"({"_dynamicCost": {"_totalCost": 2147483647, "_currentCost": 2147483640}})", 93, true},
        {R"({"_dynamicCost": {"_totalCost": 1, "_currentCost": 1}})", 100, true},
        {R"({"_dynamicCost": {"_totalCost": 50, "_currentCost": 20}})", 70, true},
        {R"({"_dynamicCost": {"_totalCost": 500, "_currentCost": 300}})", 0, true},
        {R"({"_dynamicCost": {"_totalCost": 60, "_currentCost": 0}})", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new world for each case gives an empty zone table and store; otherwise GetZone could
        // return the zone of the previous case.
        engine::testing::TestWorld world;
        world.store().SetString("Desk3", c.stored);
        testing::internal::CaptureStderr();
        auto zone = BuyZone::GetZone(100, "Desk3");
        bool unlockedOnLoad = false;
        // Subscribed before Load, which is where a zone with nothing owed announces itself; the
        // flag stays false if no event comes.
        zone->Unlocked.Subscribe([&](bool onLoad) { unlockedOnLoad = onLoad; });
        zone->Load();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(zone->TotalCost(), 100);
        EXPECT_EQ(zone->CurrentCost(), c.owed);
        EXPECT_EQ(unlockedOnLoad, c.owed == 0);
        EXPECT_EQ(err.find("\"Desk3\" (a buy zone) was saved with a price of") != std::string::npos, c.reported) << err;
        if (c.reported) {
            EXPECT_NE(err.find("keeping the level's price, " + std::to_string(c.owed) + " still owed"), std::string::npos)
                << err;
            // Written back, so the next start reads the level's price and says nothing.
            EXPECT_EQ(world.store().GetString("Desk3"),
                      R"({"_dynamicCost":{"_currentCost":)" + std::to_string(c.owed) + R"(,"_totalCost":100}})");
        }
    }
}

} // namespace
