// A new game in the same process (the developer panel's clear-and-restart) starts from the store,
// not from what the previous game kept in memory; two games alive at once keep apart; a game on
// stepped time (headless) counts real time in its frames.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/SaveVersion.h"
#include "platform/store/SaveMigration.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "unlocking/BuyZone.h"

namespace {

app::GameSettings Settings() {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    return settings;
}

TEST(GameRestart, ANewGameForgetsThePreviousGamesBuyZones) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    {
        app::Game first(settings, store);
        // This zone costs 100 in full, so paying off 100 leaves 0. Had the second game taken over
        // this table, the last check would read 0 instead of 100.
        Kestrum::Model::BuyZone::GetZone(100, "PaidZone")->ReduceCost(100);
        ASSERT_GE(Kestrum::Model::BuyZone::TableSize(), 1u);
    }
    // The first game is already destroyed here, so whatever it wrote to the store on its way out
    // is wiped as well.
    store.DeleteAll(); // the wiped save
    app::Game second(settings, store);
    // The size has to be read before the lookup below, because a lookup in an empty table still
    // hands back a zone.
    EXPECT_EQ(Kestrum::Model::BuyZone::TableSize(), 0u);
    EXPECT_EQ(Kestrum::Model::BuyZone::GetZone(100, "PaidZone")->CurrentCost(), 100);
}

TEST(GameSave, AGameStampsANewSaveAndRefusesOneOfANewerGame) {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    engine::MemoryStore fresh;
    { app::Game game(settings, fresh); }
    // Constructing the game is enough to stamp the save: neither Boot nor Step has run.
    EXPECT_EQ(fresh.GetInt("SaveVersion"), kCurrentSaveVersion);

    engine::MemoryStore newer;
    newer.SetInt("SaveVersion", kCurrentSaveVersion + 1);
    newer.SetString("MoneyBalance", R"({"_value":500})");
    // One version above the current one is already too new. The constructor throws, and the two
    // checks after it show that the refused save keeps both its version number and its balance.
    EXPECT_THROW(app::Game(settings, newer), engine::SaveTooNew);
    EXPECT_EQ(newer.GetInt("SaveVersion"), kCurrentSaveVersion + 1);
    EXPECT_EQ(newer.GetString("MoneyBalance"), R"({"_value":500})");
}

TEST(GameRestart, TwoGamesAliveKeepApartAndTheFirstIsCurrentAgainWhenTheSecondGoes) {
    using Kestrum::Model::BuyZone;
    engine::MemoryStore firstStore, secondStore;
    app::Game first(Settings(), firstStore);
    // Paid down from 100 to 0 in the first game's table. Reading 0 again at the end shows the
    // table was put aside and brought back, since a table built anew would say 100.
    BuyZone::GetZone(100, "PaidZone")->ReduceCost(100);
    auto expectCurrent = [](app::Game& game, engine::KeyValueStore& store, const char* which) {
        EXPECT_EQ(engine::Scene::Current(), &game.scene()) << which;
        EXPECT_EQ(engine::KeyValueStore::Current(), &store) << which;
        EXPECT_EQ(engine::Resources::Current(), &game.resources()) << which;
        EXPECT_EQ(engine::Input::Current(), &game.input()) << which;
        EXPECT_EQ(engine::PhysicsWorld::Current(), &game.physics()) << which;
    };
    {
        // The inner block destroys the second game while the first still lives, so the current
        // objects have to go back to the first one's rather than to nothing.
        app::Game second(Settings(), secondStore);
        expectCurrent(second, secondStore, "the second game");
        EXPECT_EQ(BuyZone::TableSize(), 0u);
    }
    expectCurrent(first, firstStore, "the first game, after the second went");
    EXPECT_EQ(BuyZone::GetZone(100, "PaidZone")->CurrentCost(), 0);
}

TEST(GameRestart, AGameOnSteppedTimeCountsRealTimeInItsFrames) {
    engine::MemoryStore store;
    app::GameSettings settings = Settings();
    settings.steppedTime = true;
    app::Game game(settings, store);
    ASSERT_TRUE(game.Boot());
    for (int i = 0; i < 120; ++i) game.Step(1.f / 60.f);
    // 120 steps of 1/60 s make 2 s of game time, however fast the loop itself runs. The tolerance
    // covers the rounding of 1/60 added up 120 times.
    EXPECT_NEAR(game.world().clock().realtimeSinceStartup(), 2.0, 1e-4);
    EXPECT_DOUBLE_EQ(game.world().clock().realtimeSinceStartup(), game.world().clock().unscaledTime());
}

} // namespace
