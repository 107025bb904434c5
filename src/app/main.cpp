// brindleyard: boots the game. Until the window lands, every run uses the headless frame loop.
//
// Boot: data/levels/Boot.json is loaded at once; its LevelSave asks the level loader for the level
// stored last, whose scene then loads asynchronously behind the loading screen. Data that cannot
// load ends the run with exit status 2 and the reason on stderr.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "core/Singleton.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/services/Random.h"
#include "platform/store/SqliteStore.h"
#include "platform/world/World.h"
#if defined(BRIND_WITH_LEVELS)
#include "levels/LevelLoader.h"
#include "levels/LevelLoadingScreen.h"
#endif

namespace {

bool ConfirmReset(const std::string& path) {
    std::printf("Clear the save file %s? Everything bought and earned will be lost. [y/N] ", path.c_str());
    std::fflush(stdout);
    std::string answer;
    if (!std::getline(std::cin, answer)) return false;
    return answer == "y" || answer == "Y" || answer == "yes";
}

// data/ beside the executable (an installed game), else the source tree's, baked in at build time.
std::filesystem::path DataRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return engine::Resources::FindRoot(exe.parent_path(), BRIND_DATA_DIR);
}

constexpr int kDataFailure = 2;

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;

    const std::string savePath = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
    std::unique_ptr<engine::SqliteStore> store;
    try {
        store = std::make_unique<engine::SqliteStore>(savePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindleyard: cannot open the save file: %s\n", e.what());
        return 2;
    }
    if (options.reset) {
        if (!options.yes && !ConfirmReset(savePath)) {
            std::printf("Save file kept.\n");
            return 0;
        }
        store->DeleteAll();
        store->Flush();
    }
    engine::KeyValueStore::SetCurrent(store.get());
    if (options.seed) engine::Random::Shared().Seed(*options.seed);

    if (!options.headless) std::fprintf(stderr, "brindleyard: no window yet; running the headless frame loop\n");
    if (!options.headless && !options.frames && !options.seconds) options.seconds = 10.0;

    // Before the world: its components point at the assets the resources own.
    engine::Resources resources(DataRoot(argv[0]));
    app::RegisterGameTypes(resources.components(), resources.assets());

    engine::World world;
    world.clock().SetTimeScale(options.timeScale);
    auto& scenes = world.Own(std::make_unique<engine::SceneLoader>(world.scene(), resources));
    bool levelFailed = false;
    scenes.LoadFailed.Subscribe([&](const engine::SceneLoadOperation&) { levelFailed = true; });
    try {
#if defined(BRIND_WITH_LEVELS)
        // The boot path names the loading screen only from a hook, where a failure would merely be
        // reported; checking it here makes bad screen data stop the game like any other bad data.
        resources.LoadTemplate<LevelLoadingScreen>(LevelLoader::ScreenTemplatePath);
#endif
        scenes.LoadScene("Boot");
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", e.what());
        Singleton<>::SetQuitting(true);
        world.Shutdown();
        return kDataFailure;
    }

    int64_t frame = 0;
    while (!levelFailed) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && world.clock().time() >= *options.seconds) break;
        world.Step(options.dt);
        store->Flush();
        ++frame;
    }
    const std::string sceneName = world.scene().name();
    Singleton<>::SetQuitting(true);
    world.Shutdown();
    store->Flush();
    if (levelFailed) {
        // The loader has written why on stderr.
        std::fprintf(stderr, "brindleyard: the level could not load\n");
        return kDataFailure;
    }
    std::printf("brindleyard: ran %lld frames (%.2f s of game time) in %s\n", static_cast<long long>(frame),
                world.clock().time(), sceneName.c_str());
    return 0;
}
