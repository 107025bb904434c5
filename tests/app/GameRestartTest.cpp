// A new game in the same process (the developer panel's clear-and-restart) starts from the store,
// not from what the previous game kept in memory.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/SaveVersion.h"
#include "platform/store/SaveMigration.h"
#include "platform/store/MemoryStore.h"
#include "unlocking/BuyZone.h"

namespace {

TEST(GameRestart, ANewGameForgetsThePreviousGamesBuyZones) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    {
        app::Game first(settings, store);
        Kestrum::Model::BuyZone::GetZone(100, "PaidZone")->ReduceCost(100);
        ASSERT_GE(Kestrum::Model::BuyZone::TableSize(), 1u);
    }
    store.DeleteAll(); // the wiped save
    app::Game second(settings, store);
    EXPECT_EQ(Kestrum::Model::BuyZone::TableSize(), 0u);
    EXPECT_EQ(Kestrum::Model::BuyZone::GetZone(100, "PaidZone")->CurrentCost(), 100);
}

TEST(GameSave, AGameStampsANewSaveAndRefusesOneOfANewerGame) {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    engine::MemoryStore fresh;
    { app::Game game(settings, fresh); }
    EXPECT_EQ(fresh.GetInt("SaveVersion"), kCurrentSaveVersion);

    engine::MemoryStore newer;
    newer.SetInt("SaveVersion", kCurrentSaveVersion + 1);
    newer.SetString("MoneyBalance", R"({"_value":500})");
    EXPECT_THROW(app::Game(settings, newer), engine::SaveTooNew);
    EXPECT_EQ(newer.GetInt("SaveVersion"), kCurrentSaveVersion + 1);
    EXPECT_EQ(newer.GetString("MoneyBalance"), R"({"_value":500})");
}

} // namespace
