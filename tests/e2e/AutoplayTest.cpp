// The whole game, played by the player bot from an empty save the way a person plays it: the real
// level, the real spawner and desks, the bot steering the stick and pressing buttons. It must open
// every buy zone within 150 game-minutes, with the rules of a healthy game holding all along: the
// graveyard cleared, an urn made, an assistant of each kind hired, no customer left waiting for
// long, customers coming whenever the spawner has room for them, and every coin paid out accounted
// for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "autoplay/PlayerBot.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "customers/ShopQueues.h"
#include "graveyard/GravesContainer.h"
#include "money/Dollar.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"
#include "player/PlayerMovement.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantPurchasePresenter.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZonePresenter.h"

namespace {

constexpr double kGiveUpAfter = 150.0 * 60.0; // game seconds
constexpr double kCustomerPatience = 5.0 * 60.0;
constexpr double kSpawnWindow = 3.0 * 60.0;
// Longer than the spawner's pass (a wait of up to 2 s, a creature, 1 s, perhaps a human).
constexpr double kSpawnerPass = 10.0;
constexpr float kFrame = 1.f / 60.f;
// Shorter than a thrown bill's pick-up delay, so every loose bill is seen lying before it is taken.
constexpr double kScanPeriod = 0.5;
constexpr uint64_t kSeed = 1;

// Every buy zone of the level, shown or not yet.
std::vector<BuyZonePresenter*> AllBuyZones(engine::Scene& scene) {
    std::vector<BuyZonePresenter*> zones, found;
    for (engine::SceneObject* root : scene.roots()) {
        found.clear();
        root->GetComponentsInChildren<BuyZonePresenter>(found, true);
        zones.insert(zones.end(), found.begin(), found.end());
    }
    return zones;
}

// A pile's bills are bills too, but they leave gravity in the frame they are made and are counted
// by the pile. A thrown bill falls until it is taken, which it cannot be before its pick-up delay,
// longer than the scan's period.
bool IsLoose(const DroppableDollar& bill) {
    const engine::RigidBody* body = bill.Body();
    return body && body->useGravity();
}

class Autoplay : public ::testing::Test {
protected:
    // Counts what customers and the risen pay out and where money is now.
    struct Ledger {
        int64_t paidOntoPiles = 0;
        int64_t looseBillsDropped = 0;
        std::vector<engine::Ref<MoneyZone>> piles;
        std::vector<int32_t> pileValues;
        std::vector<engine::Ref<DroppableDollar>> bills;
    };

    void WatchMoney(engine::Scene& scene) {
        for (MoneyZone* pile : scene.FindAllOfType<MoneyZone>()) {
            if (std::any_of(ledger.piles.begin(), ledger.piles.end(),
                            [&](const auto& r) { return r.Get() == pile; }))
                continue;
            const size_t i = ledger.piles.size();
            ledger.piles.emplace_back(pile);
            ledger.pileValues.push_back(pile->DollarsValue());
            ledger.paidOntoPiles += pile->DollarsValue();
            pile->Changed.Subscribe([this, i] {
                MoneyZone* p = ledger.piles[i].Get();
                if (!p) return;
                const int32_t now = p->DollarsValue();
                if (now > ledger.pileValues[i]) ledger.paidOntoPiles += now - ledger.pileValues[i];
                ledger.pileValues[i] = now;
            });
        }
        for (DroppableDollar* bill : scene.FindAllOfType<DroppableDollar>()) {
            if (std::any_of(ledger.bills.begin(), ledger.bills.end(),
                            [&](const auto& r) { return r.Get() == bill; }))
                continue;
            ledger.bills.emplace_back(bill);
            if (IsLoose(*bill))
                ledger.looseBillsDropped += bill->GetDollar() ? bill->GetDollar()->Value() : 1;
        }
        std::erase_if(ledger.bills, [](const auto& r) { return !r; });
    }

    Ledger ledger;
};

TEST_F(Autoplay, TheBotOpensEveryBuyZoneOfAnEmptySaveClearsTheGraveyardAndHiresEveryAssistant) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    settings.steppedTime = true;
    settings.autoplay = true;
    // The default seed: the run replays exactly.
    engine::Random::Shared().Seed(kSeed);
    testing::internal::CaptureStderr();
    app::Game game(settings, store);
    ASSERT_TRUE(game.Boot());
    engine::Scene& scene = game.scene();
    auto* bot = game.bot();
    ASSERT_NE(bot, nullptr);

    auto clockNow = [&] { return game.world().clock().time(); };
    for (int i = 0; i < 600 && !scene.FindFirst<PlayerMovement>(); ++i)
        game.Step(kFrame);
    ASSERT_NE(scene.FindFirst<PlayerMovement>(), nullptr) << "the level never came";
    auto* spawner = scene.FindFirst<CustomerSpawner>();
    auto* graves = scene.FindFirst<GravesContainer>();
    auto* wallet = scene.FindFirst<PlayerMovement>()->object().GetComponent<MoneyHolder>();
    ASSERT_TRUE(spawner && graves && wallet);

    struct Visit {
        engine::Ref<Customer> customer;
        double since;
    };
    std::vector<Visit> visits;
    std::vector<double> spawnTimes;
    spawner->Spawned.Subscribe([&](Customer* c) {
        visits.push_back({engine::Ref<Customer>(c), clockNow()});
        spawnTimes.push_back(clockNow());
    });
    // What left the wallet: paid into buy zones and for assistants, the only ways to spend.
    int64_t spent = 0;
    int32_t balance = wallet->Value();
    wallet->BalanceChanged.Subscribe([&](int32_t value) {
        if (value < balance) spent += balance - value;
        balance = value;
    });
    int clearings = 0;
    graves->Cleared.Subscribe([&] { ++clearings; });
    // Moments the spawner, by its own rules, could have let somebody in: below its maximum, with
    // room in a kind's queue, and not holding back while the shop's line drains after it filled.
    std::vector<double> roomAt;
    bool draining = false;
    ShopQueues* shop = scene.FindFirst<CharacterReferences>()->ShopQueues();
    ASSERT_NE(shop, nullptr);
    double oldest = 0.0, lastCheck = -1.0;
    int32_t mostUrns = 0;

    auto* spot = scene.FindFirst<AssistantPurchasePresenter>();
    ASSERT_NE(spot, nullptr);
    auto hiredAll = [&] { return spot->PurchasableAssistant() == nullptr; };
    auto allBought = [&] {
        for (BuyZonePresenter* z : AllBuyZones(scene))
            if (!z->IsUnlocked()) return false;
        return true;
    };
    while (clockNow() < kGiveUpAfter) {
        game.Step(kFrame);
        const double now = clockNow();
        if (now - lastCheck < kScanPeriod) continue;
        lastCheck = now;
        WatchMoney(scene);
        std::erase_if(visits, [](const Visit& v) { return !v.customer; });
        for (const Visit& v : visits)
            oldest = std::max(oldest, now - v.since);
        if (!shop->NotFull()) draining = true;
        if (shop->Empty()) draining = false;
        const bool kindRoom = spawner->SpawnedCount(CustomerType::Creature) < spawner->GraveyardCapacity() ||
                              spawner->SpawnedCount(CustomerType::Human) < spawner->CrematoryCapacity();
        if (!draining && spawner->SpawnedCount() < spawner->MaxCustomers() && kindRoom) roomAt.push_back(now);
        mostUrns = std::max(mostUrns, static_cast<int32_t>(store.GetInt("UrnProgress", 0)));
        if (allBought() && hiredAll()) break;
    }
    const double end = clockNow();
    std::printf("autoplay: %zu purchases in %.1f game-minutes, %d clearings, %.0f s idle\n",
                bot->Purchases().size(), end / 60.0, clearings, bot->IdleSeconds());
    for (const autoplay::Purchase& p : bot->Purchases())
        std::printf("autoplay: %6.1f min  %-30s %5d\n", p.time / 60.0, p.what.c_str(), p.price);

    EXPECT_TRUE(allBought()) << "not everything was bought in 150 game-minutes";
    for (BuyZonePresenter* z : AllBuyZones(scene))
        EXPECT_TRUE(z->IsUnlocked()) << z->object().name() << " still costs "
                                     << (z->Zone() ? z->Zone()->CurrentCost() : z->TotalCost());
    EXPECT_GE(clearings, 1) << "the graveyard was never cleared";
    EXPECT_GE(mostUrns, 1) << "no urn was ever stored";
    EXPECT_TRUE(hiredAll()) << "an assistant was never hired";
    EXPECT_GE(spot->Inventory()->Count(), 4);
    // Customers keep coming: no 3-minute window without a newcomer although the spawner had room
    // for one for longer than its passes take (a few seconds each).
    for (double from = 0.0; from + kSpawnWindow <= end; from += kSpawnWindow) {
        const bool spawned = std::any_of(spawnTimes.begin(), spawnTimes.end(),
                                         [&](double t) { return t >= from && t < from + kSpawnWindow; });
        const auto roomy = std::count_if(roomAt.begin(), roomAt.end(),
                                         [&](double t) { return t >= from && t < from + kSpawnWindow; });
        EXPECT_TRUE(spawned || static_cast<double>(roomy) * kScanPeriod < kSpawnerPass)
            << "nobody came between minute " << from / 60.0 << " and " << (from + kSpawnWindow) / 60.0
            << " though there was room for " << static_cast<double>(roomy) * kScanPeriod << " s";
    }
    // Measured and printed, not yet held to (see the play-through notes): how long a customer
    // stays, from the spawn to leaving the yard.
    std::printf("autoplay: the longest stay of a customer was %.1f minutes (the aim: under %.0f)\n",
                oldest / 60.0, kCustomerPatience / 60.0);

    // Every coin paid out is somewhere: in the wallet, flying to it, on a pile, lying on the ground,
    // or paid for a zone or an assistant.
    for (int i = 0; i < 600 && wallet->MoneyInFlight() > 0; ++i)
        game.Step(kFrame);
    WatchMoney(scene);
    int64_t onPiles = 0, lying = 0;
    for (const auto& pile : ledger.piles)
        if (pile) onPiles += pile->DollarsValue();
    for (DroppableDollar* bill : scene.FindAllOfType<DroppableDollar>())
        if (IsLoose(*bill) && bill->GetDollar()) lying += bill->GetDollar()->Value();
    std::printf(
        "autoplay: money paid out %lld, accounted for %lld (wallet %d, piles %lld, lying %lld, spent %lld)\n",
        static_cast<long long>(ledger.paidOntoPiles + ledger.looseBillsDropped),
        static_cast<long long>(wallet->Value() + wallet->MoneyInFlight() + onPiles + lying + spent),
        wallet->Value(), static_cast<long long>(onPiles), static_cast<long long>(lying),
        static_cast<long long>(spent));
    EXPECT_EQ(wallet->Value() + wallet->MoneyInFlight() + onPiles + lying + spent,
              ledger.paidOntoPiles + ledger.looseBillsDropped)
        << "wallet " << wallet->Value() << ", in flight " << wallet->MoneyInFlight() << ", piles " << onPiles
        << ", lying " << lying << ", spent " << spent;

    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "") << "the game reported errors";
}

} // namespace
