// The layer table: defaults, the matrix's symmetry, and loading the project settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Errors.h"
#include "platform/physics/PhysicsLayers.h"

using engine::PhysicsLayers;

namespace {

// Checks the layer table on its own, without a world: name and index lookups, the collision
// matrix, and loading settings from JSON. The table is static and shared by the whole process, so
// TearDown() resets it after each test. The loading tests expect a bad document to throw and leave
// the table as it was.
class Layers : public ::testing::Test {
protected:
    void TearDown() override { PhysicsLayers::Reset(); }
};

TEST_F(Layers, DefaultsNameOnlyLayerZeroAndEveryPairCollides) {
    PhysicsLayers::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Trigger"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
    // Layer 31 exists without a name and 32 is past the end; both give an empty string.
    EXPECT_EQ(PhysicsLayers::LayerToName(31), "");
    EXPECT_EQ(PhysicsLayers::LayerToName(32), "");
    EXPECT_TRUE(PhysicsLayers::Collides(0, 31));
    EXPECT_FALSE(PhysicsLayers::Collides(-1, 0)) << "a bad index meets nothing";
}

TEST_F(Layers, MatrixIsSymmetric) {
    PhysicsLayers::SetCollides(3, 7, false);
    EXPECT_FALSE(PhysicsLayers::Collides(7, 3));
    EXPECT_TRUE(PhysicsLayers::Collides(3, 3));
    // Bit n of the mask stands for layer n, so clearing the pair 3 and 7 leaves every bit but bit
    // 7 set.
    EXPECT_EQ(PhysicsLayers::CollisionMask(3), ~(1u << 7));
    // The setter throws on a bad index, whereas Collides() just answers false.
    EXPECT_THROW(PhysicsLayers::SetCollides(0, 32, true), engine::ArgumentOutOfRangeException);
}

TEST_F(Layers, ProjectSettingsFileNamesTheGamesLayers) {
    PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
    // An unknown name gives -1, so 0 or more means it was found; only Default has a fixed index.
    for (const char* name : {"Default", "Trigger", "PlayerTrigger", "Ignore Raycast", "UI"})
        EXPECT_GE(PhysicsLayers::NameToLayer(name), 0) << name;
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
}

struct BadSettings {
    const char* json;
    const char* mentions; // the error names the source and this field
};

class BadProjectSettings : public Layers, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadProjectSettings, FailNamingTheFileAndFieldAndKeepTheOldTable) {
    // A name that none of the bad documents contains: if Load() replaced part of the table before
    // failing, the lookup at the end would miss it.
    PhysicsLayers::SetLayerName(4, "Kept");
    try {
        PhysicsLayers::Load(nlohmann::json::parse(GetParam().json), "Settings.json");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Settings.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
    EXPECT_EQ(PhysicsLayers::NameToLayer("Kept"), 4);
}

// In order: no layer list, a first layer other than Default, a repeated name, a collision row with
// an unknown layer, and a row without its third value. Positions count from 0, so the second A is
// layers[2].
INSTANTIATE_TEST_SUITE_P(
    Layers, BadProjectSettings,
    ::testing::Values(BadSettings{R"({"collisions": []})", "layers"},
                      BadSettings{R"({"layers": ["Trigger"]})", "layers[0]"},
                      BadSettings{R"({"layers": ["Default", "A", "A"]})", "layers[2]"},
                      BadSettings{R"({"layers": ["Default"], "collisions": [["Default", "Nope", false]]})",
                                  "collisions[0][1]"},
                      BadSettings{R"({"layers": ["Default"], "collisions": [["Default", "Default"]]})",
                                  "collisions[0]"}));

} // namespace
