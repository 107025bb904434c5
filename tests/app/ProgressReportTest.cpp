// What the developer panel's "Print progress counters" says: each counter with its key and value,
// and, when there are none, what it looked at instead of a bare "none".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ProgressReport.h"
#include "core/CoreTypes.h"
#include "core/Progress.h"
#include "platform/data/Resources.h"
#include "platform/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway data folder for each test, which the tests then add to or cut down before
// asking for a report.
class ProgressReportTest : public ::testing::Test {
protected:
    ProgressReportTest() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and
        // afterwards it holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "brind-progress-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "assets/Shop");
        // An asset that is not a counter: the folder is not empty, yet the report has to say none
        // of the 1 found counts progress.
        std::ofstream(dir / "assets/WoodOnly.json")
            << R"({"type": "StackableTypes", "fields": {"_stackableTypes": ["Wood"]}})";
    }
    ~ProgressReportTest() override { fs::remove_all(dir); }
    // Each call makes new resources, so files changed between two calls are seen. Loading the
    // counter first, when asked, is what turns "not loaded" into a value.
    std::string Report() {
        engine::Resources resources(dir);
        RegisterCoreTypes(resources.components(), resources.assets());
        if (load) resources.LoadAsset<IntProgress>("Shop/CoffinsMade");
        return app::FormatProgress(app::CollectProgress(resources));
    }

    engine::testing::TestWorld world; // the store counters load from
    fs::path dir;
    bool load = false;
};

TEST_F(ProgressReportTest, NoCountersSaysHowManyAssetsItLookedAtAndWhere) {
    const std::string report = Report();
    EXPECT_NE(report.find("none of the 1 data assets in " + (dir / "assets").generic_string()), std::string::npos)
        << report;
    fs::remove_all(dir / "assets");
    EXPECT_NE(Report().find("no assets folder at"), std::string::npos);
}

TEST_F(ProgressReportTest, ACounterIsListedWithItsKeyAndItsValueOnceLoaded) {
    std::ofstream(dir / "assets/Shop/CoffinsMade.json") << R"({"type": "IntProgress", "fields": {"_saveKey": "Made"}})";
    EXPECT_EQ(Report(), "progress: Shop/CoffinsMade (IntProgress) key 'Made' = not loaded\n");
    // The value must be stored before the next report loads the counter, which reads it from
    // there.
    world.store().SetInt("Made", 7);
    load = true;
    EXPECT_EQ(Report(), "progress: Shop/CoffinsMade (IntProgress) key 'Made' = 7\n");
}

} // namespace
