// Misuse checks of debug builds: the program stops with a message that says what to do. Release
// builds compile the checks out, so there these tests have nothing to see.
#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "platform/base/Assert.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/MemoryStore.h"

namespace {

#if defined(BRIND_ENABLE_ASSERTS)
constexpr bool kChecks = true;
#else
constexpr bool kChecks = false;
#endif

class MisuseCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChecks) GTEST_SKIP() << "checks are compiled out of this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(MisuseCheck, AFailedCheckNamesTheConditionAndHowToFixIt) {
    EXPECT_DEATH(BRIND_ASSERT(1 + 1 == 3, "count again"), "check '1 \\+ 1 == 3' failed: count again");
}

TEST_F(MisuseCheck, StoreMisuseStopsWithAHint) {
    engine::MemoryStore store;
    EXPECT_DEATH(engine::WriteJson(store, "record", nlohmann::json{{"_speed", 0.5}}),
                 "records hold whole 32-bit numbers only");
    EXPECT_DEATH(std::thread([&] { store.SetInt("key", 1); }).join(), "the store belongs to the thread that made it");
}

TEST(Check, APassingCheckDoesNothing) {
    int evaluated = 0;
    BRIND_ASSERT(++evaluated == 1, "never shown");
    EXPECT_EQ(evaluated, kChecks ? 1 : 0); // compiled out means not evaluated either
}

} // namespace
