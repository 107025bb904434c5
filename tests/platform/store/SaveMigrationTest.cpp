// Bringing older save files up to date at open: which steps run, and what a file's version is.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/SaveMigration.h"

namespace {

struct MigrationCase {
    const char* label;
    std::optional<engine::StoredValue> version; // what "SaveVersion" holds; none: absent
    bool otherData;                             // the file holds progress besides the version
    std::vector<int> stepsRun;                  // the versions whose step ran, in order
    // What MigrateSave returns: the version the file had at open, not the one it ends with. A new
    // file counts as current, hence 3.
    int32_t found;
};

// Two steps make the current version 3: the first takes a file from 1 to 2, the second from 2 to
// 3. A file at version 2 therefore skips the first step.
TEST(SaveMigration, RunsTheStepsFromTheFilesVersionToTheCurrentOne) {
    const MigrationCase cases[] = {
        {"a new file is stamped, nothing runs", std::nullopt, false, {}, 3},
        {"data without the key is version 1", std::nullopt, true, {1, 2}, 1},
        {"an unreadable version counts as 1", engine::StoredValue(std::string("two")), true, {1, 2}, 1},
        {"a version below 1 counts as 1", engine::StoredValue(int32_t{-4}), true, {1, 2}, 1},
        {"version 2 needs the last step only", engine::StoredValue(int32_t{2}), true, {2}, 2},
        {"a current file is left alone", engine::StoredValue(int32_t{3}), true, {}, 3},
    };
    for (const MigrationCase& c : cases) {
        engine::MemoryStore store;
        // With no version in the case the key is never written, which is not the same as holding
        // an unreadable value. The table uses only ints and a string here; a float would throw in
        // std::get.
        if (c.version) {
            if (const auto* i = std::get_if<int32_t>(&*c.version))
                store.SetInt(engine::kSaveVersionKey, *i);
            else
                store.SetString(engine::kSaveVersionKey, std::get<std::string>(*c.version));
        }
        if (c.otherData) store.SetInt("MoneyCoins", 7);
        std::vector<int> ran;
        // Built anew for each case, because the steps record into this round's list by reference.
        const std::vector<engine::SaveMigrationStep> steps = {
            [&](engine::KeyValueStore& s) {
                ran.push_back(1);
                // Version 2 renamed a key.
                s.SetInt("Coins", s.GetInt("MoneyCoins"));
                s.DeleteKey("MoneyCoins");
            },
            [&](engine::KeyValueStore&) { ran.push_back(2); },
        };
        // Keeps messages about odd versions out of the test output; their text is not checked.
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine::MigrateSave(store, steps), c.found) << c.label;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ran, c.stepsRun) << c.label;
        EXPECT_EQ(store.GetInt(engine::kSaveVersionKey), 3) << c.label;
        // Only files taken as version 1 go through the renaming step, so only they end up with
        // "Coins".
        if (c.otherData && c.found == 1) {
            EXPECT_EQ(store.GetInt("Coins"), 7) << c.label;
        }

        ran.clear();
        // The first run stamped version 3, so a second one must find nothing to do. Running the
        // rename again would overwrite "Coins" with 0, since "MoneyCoins" is gone.
        engine::MigrateSave(store, steps); // the next open
        EXPECT_TRUE(ran.empty()) << c.label;
    }
}

TEST(SaveMigration, AFileOfANewerGameIsRefusedAndLeftAsItWas) {
    engine::MemoryStore store;
    store.SetInt(engine::kSaveVersionKey, 5);
    store.SetInt("Coins", 7);
    int ran = 0;
    // One step means this program reads up to version 2, so a file at 5 is three versions ahead.
    const std::vector<engine::SaveMigrationStep> steps = {[&](engine::KeyValueStore&) { ++ran; }};
    try {
        engine::MigrateSave(store, steps);
        // Reached only when nothing was thrown.
        FAIL() << "a newer save file was taken";
    } catch (const engine::SaveTooNew& e) {
        EXPECT_NE(std::string(e.what()).find("save version 5; this one reads up to 2"), std::string::npos) << e.what();
    }
    // The refusal has to come before any step or stamp, or the newer file would be altered.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(store.GetInt(engine::kSaveVersionKey), 5);
    EXPECT_EQ(store.GetInt("Coins"), 7);
}

} // namespace
