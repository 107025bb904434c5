// Booting: Boot.json -> loading screen -> Brindleyard.json, and the level remembered in the save.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "levels/LevelLoader.h"
#include "levels/LevelLoadingScreen.h"
#include "levels/LevelSave.h"
#include "levels/LevelsTypes.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

namespace {

namespace fs = std::filesystem;
using Level = LevelLoader::Level;

// Boots the game from its data folder and follows the loading screen until the level is up and its
// number is stored. Boot() registers the component types and loads the boot scene, stepping the
// world then lets the screen appear and the load advance, and LevelIsUp() tells when it is over.
// Most tests read a temporary copy of the boot data with a generated level, so the number of
// objects, and with it the length of the load, is chosen by the test.
const fs::path kData = fs::path(BRIND_SOURCE_DIR) / "data";
const std::string kKey(LevelSave::CurrentLevelSaveKey);

class LevelBoot : public ::testing::Test {
protected:
    ~LevelBoot() override {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        if (!_temp.empty()) fs::remove_all(_temp, ec);
    }

    // Loads Boot from `root`, as the game does at start.
    void Boot(const fs::path& root = kData) {
        resources = std::make_unique<engine::Resources>(root);
        // The types have to be known before LoadScene, which builds components from the names in
        // the data.
        RegisterCoreTypes(resources->components(), resources->assets());
        RegisterLevelsTypes(resources->components(), resources->assets());
        RegisterUiTypes(resources->components(), resources->assets());
        // The world owns the scene loader; `loader` is just a borrowed pointer to it.
        loader = &world.Own(std::make_unique<engine::SceneLoader>(world.scene(), *resources));
        loader->LoadScene("Boot");
    }

    // The real boot data with a generated level of `objects` objects.
    fs::path DataWithLevelOf(int objects) {
        std::string pattern = (fs::temp_directory_path() / "brind-levels-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer,
        // and `pattern` holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _temp = pattern;
        const fs::path root = _temp / "data";
        for (const char* file : {"levels/Boot.json", "levels/ProjectSettings.json", "templates/Boot/LoadingSceneScreen.json"}) {
            fs::create_directories((root / file).parent_path());
            fs::copy_file(kData / file, root / file);
        }
        std::ostringstream level;
        level << R"({"objects": [)";
        // The separator goes before each object but the first. Two objects give {"objects":
        // [{"name": "Object0"}, {"name": "Object1"}]}, and none gives an empty array.
        for (int i = 0; i < objects; ++i) level << (i ? ", " : "") << R"({"name": "Object)" << i << R"("})";
        level << "]}";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the root is returned.
        std::ofstream(root / "levels/Brindleyard.json") << level.str();
        return root;
    }

    // Null when no loading screen exists, which LevelIsUp() uses as the sign that the screen has
    // gone.
    LevelLoadingScreen* Screen() {
        auto screens = world.scene().FindAllOfType<LevelLoadingScreen>();
        return screens.empty() ? nullptr : screens.front();
    }

    bool LevelIsUp() { return world.scene().name() == "Brindleyard" && !Screen(); }

    std::unique_ptr<engine::Resources> resources; // outlives the world
    engine::testing::TestWorld world;
    engine::SceneLoader* loader = nullptr;

private:
    fs::path _temp;
};

// The real boot data with a small stand-in level: booting is tested here, the level's own content
// in tests/e2e.
TEST_F(LevelBoot, FirstStartLoadsTheFirstLevelWithTheLoadingCaptionAndStoresItOnceLoaded) {
    Boot(DataWithLevelOf(2));
    world.Step(); // LevelSave starts
    LevelLoadingScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    engine::SceneObject* caption = screen->object().Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::ui::Text>()->text(), "Loading");

    std::vector<Level> loaded;
    LevelLoader::Instance()->Loaded.Subscribe([&](Level level) { loaded.push_back(level); });
    EXPECT_FALSE(world.store().HasKey(kKey)) << "stored only once the level has loaded";
    ASSERT_TRUE(world.RunUntil([&] { return LevelIsUp(); }));

    EXPECT_EQ(loaded, std::vector<Level>{Level::MarrowbyBar});
    // The default of -1 tells a missing key apart from the first level, which is stored as 0.
    EXPECT_EQ(world.store().GetInt(kKey, -1), 0);
    EXPECT_NE(world.scene().Find("Object0"), nullptr);
    EXPECT_NE(world.scene().Find("Object1"), nullptr);
    EXPECT_NE(world.scene().Find("LevelSave"), nullptr) << "the boot object survives the change";
    EXPECT_EQ(world.scene().Find("LoadingSceneScreen"), nullptr);
}

TEST_F(LevelBoot, ProgressBarFollowsTheLoadWhileTheSpinnerTurnsOncePerSecond) {
    constexpr int kObjects = 120;
    constexpr int kPerFrame = 2; // 60 frames of loading: the spinner goes round once, and on
    Boot(DataWithLevelOf(kObjects));
    loader->SetObjectsPerFrame(kPerFrame);
    world.Step();
    LevelLoadingScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    auto* bar = screen->object().Find("ProgressBar/Fill")->GetComponent<engine::ui::Image>();
    engine::Transform& spinner = screen->object().Find("Spinner")->transform();
    // `bar` and `spinner` point into the screen and die with it. This reference turns false when
    // the screen is destroyed, so the loop checks it before touching them.
    engine::Ref<LevelLoadingScreen> alive(screen);

    const int loadingFrames = kObjects / kPerFrame;
    for (int frame = 1; frame <= loadingFrames; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(alive);
        // The bar shows what the load reported when the routine looked, one frame behind the build.
        EXPECT_NEAR(bar->fillAmount(), float((frame - 1) * kPerFrame) / float(kObjects + 1), 1e-5f);
        // One turn in 60 frames is 6 degrees a frame, clockwise, hence the minus sign.
        const glm::quat expected = glm::angleAxis(glm::radians(-360.f * float(frame) / 60.f), glm::vec3(0, 0, 1));
        // A quaternion and its negative describe the same rotation, so a dot product of 1 or -1 is
        // a match.
        EXPECT_NEAR(std::abs(glm::dot(spinner.localRotation(), expected)), 1.f, 1e-5f);
        world.Step();
    }
    EXPECT_FALSE(alive) << "the screen goes once the level is in";
    EXPECT_TRUE(LevelIsUp());
    EXPECT_NE(world.scene().Find("Object119"), nullptr);
}

TEST_F(LevelBoot, AScreenLoadsOnlyOnce) {
    Boot();
    LevelLoadingScreen* screen =
        engine::Instantiate(resources->LoadTemplate<LevelLoadingScreen>(LevelLoader::ScreenTemplatePath));
    screen->LoadScene("Brindleyard", "Loading", [] {});
    try {
        screen->LoadScene("Brindleyard", "Loading", [] {});
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "a second load was accepted";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Another scene is already loading");
    }
}

TEST_F(LevelBoot, ADamagedStoredLevelLoadsTheFirstAndSaysSoOnce) {
    // Stored before Boot(), because the level save reads the key when it starts.
    world.store().SetInt(kKey, 7);
    ::testing::internal::CaptureStderr();
    Boot(DataWithLevelOf(2));
    const bool up = world.RunUntil([&] { return LevelIsUp(); });
    // Capturing ends before the first assertion; an early return would otherwise leave stderr
    // redirected for later tests.
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(up);
    // One newline means one line in the whole run, so the warning is not repeated and nothing else
    // is logged.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("\"CurrentLevelSaveKey\" holds 7, which is not a level"), std::string::npos) << err;
    EXPECT_EQ(world.store().GetInt(kKey, -1), 0);
}

} // namespace
