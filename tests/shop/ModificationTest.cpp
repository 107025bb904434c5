// The upgrade model: the five tables and keys, levels read from the store (and brought into the
// table when a save holds one out of it), the next level and the refusal at the last one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Errors.h"
#include "platform/testing/TestWorld.h"
#include "shop/Modifications.h"

using namespace Kestrum::Model;

namespace {

// Each test gets a new fixture and with it a new world, so levels stored by one test do not reach
// the next. `store` is a reference into `world`, which therefore has to be declared first.
class Modifications : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    engine::KeyValueStore& store = world.store();
};

// One helper serves the whole-number kinds and the fractional ones by comparing as float, which
// holds these small capacities exactly. `rows` counts level 0 too, so 6 rows means levels 0 to 5.
template <class M> void ExpectFresh(float value, int32_t rows) {
    M m;
    m.Load();
    EXPECT_EQ(m.CurrentModificationLevel(), 0) << M::kName;
    EXPECT_FLOAT_EQ(static_cast<float>(m.CurrentModificationValue()), value) << M::kName;
    EXPECT_EQ(m.LevelCount(), rows) << M::kName;
    EXPECT_STREQ(m.KindName(), M::kName);
}

TEST_F(Modifications, ANewPlayerStartsEveryKindAtLevelZeroWithRowZerosValue) {
    ExpectFresh<PlayerSpeedRateModification>(1.0f, 7);
    ExpectFresh<PlayerStackCapacityModification>(3, 6);
    ExpectFresh<AssistantSpeedRateModification>(1.0f, 8);
    ExpectFresh<AssistantStackCapacityModification>(2, 5);
    ExpectFresh<InteractSpeedRateModification>(1.0f, 8);
    EXPECT_STREQ(PlayerSpeedRateModification().Guid().c_str(), "PlayerSpeedRateGUID");
    EXPECT_STREQ(PlayerStackCapacityModification().Guid().c_str(), "PlayerStackCapacityModificationGUID");
    EXPECT_STREQ(AssistantSpeedRateModification().Guid().c_str(), "AssistantsSpeedRateGUID");
    EXPECT_STREQ(AssistantStackCapacityModification().Guid().c_str(), "AssistantsStackCapacityGUID");
    EXPECT_STREQ(InteractSpeedRateModification().Guid().c_str(), "InteractSpeedRateGUID");
}

TEST_F(Modifications, AStoredLevelGivesItsRowAndTheNextRowIsOffered) {
    store.SetInt("AssistantsStackCapacityGUID", 4);
    AssistantStackCapacityModification assistant;
    assistant.Load();
    EXPECT_EQ(assistant.CurrentModificationValue(), 6);
    // Starts at 1 and 1 so that the zeros checked below prove the refusal cleared it, not that it
    // was never touched.
    ModificationData<int32_t> next(1, 1);
    EXPECT_FALSE(assistant.TryGetNextModification(next)) << "level 4 is the last";
    EXPECT_EQ(next.Price(), 0);
    EXPECT_EQ(next.Value(), 0);

    store.SetInt("PlayerStackCapacityModificationGUID", 2);
    PlayerStackCapacityModification player;
    player.Load();
    EXPECT_EQ(player.CurrentModificationValue(), 5);
    // From level 2 the offer is the row of level 3: 700 for a capacity of 6.
    ASSERT_TRUE(player.TryGetNextModification(next));
    EXPECT_EQ(next.Price(), 700);
    EXPECT_EQ(next.Value(), 6);

    store.SetInt("PlayerSpeedRateGUID", 3);
    PlayerSpeedRateModification speed;
    speed.Load();
    ModificationData<float> fourth;
    ASSERT_TRUE(speed.TryGetNextModification(fourth));
    EXPECT_EQ(fourth.Price(), 900);
    EXPECT_FLOAT_EQ(fourth.Value(), speed.CurrentModificationValue()) << "level 4 costs 900 and keeps 1.3";
}

TEST_F(Modifications, UpgradingRaisesOneLevelWithoutSavingAndIsRefusedAtTheLast) {
    AssistantStackCapacityModification m;
    // Nothing was loaded, so the model starts from level 0 and this makes it 1.
    m.Upgrade();
    EXPECT_EQ(m.CurrentModificationLevel(), 1);
    EXPECT_FALSE(store.HasKey("AssistantsStackCapacityGUID")) << "Upgrade does not save";
    m.Save();
    EXPECT_EQ(store.GetInt("AssistantsStackCapacityGUID"), 1) << "one integer under the kind's key";
    while (!m.IsLastLevel()) m.Upgrade();
    EXPECT_THROW(m.Upgrade(), engine::InvalidOperationException);
    EXPECT_EQ(m.CurrentModificationLevel(), 4) << "the level stays";
}

TEST_F(Modifications, AStoredLevelOutsideTheTableLoadsAsTheNearestRowAndPastTheEndIsSaidOnce) {
    // The order matters: the first 9 is reported and the second, read by a new object, must stay
    // silent, so the "already said" mark outlives a single object. The table has 7 rows, so 9
    // loads as level 6. A level of -3 loads as 0 without a message, and 6 is in range.
    const struct {
        int32_t stored;
        int32_t loaded;
        bool said;
    } cases[] = {{9, 6, true}, {9, 6, false}, {-3, 0, false}, {6, 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.SetInt("PlayerSpeedRateGUID", c.stored);
        PlayerSpeedRateModification m;
        ::testing::internal::CaptureStderr();
        m.Load();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(m.CurrentModificationLevel(), c.loaded);
        EXPECT_FLOAT_EQ(m.CurrentModificationValue(), c.loaded == 6 ? 1.5f : 1.0f);
        // Looks only for the key in the output, so the wording of the message can change freely.
        EXPECT_EQ(said.find("PlayerSpeedRateGUID") != std::string::npos, c.said) << said;
        EXPECT_EQ(store.GetInt("PlayerSpeedRateGUID"), c.stored) << "not written back by loading";
    }
}

} // namespace
