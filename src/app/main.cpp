// brindleyard: the game. With no arguments it opens the window and plays on the default save file;
// `--help` lists the options, docs/app.md explains the frame, the loops and the developer panel.
//
// Exit status: 0 after a clean run, 1 for a bad command line, 2 when the game's data (the boot
// scene, the loading screen, the level) or the save file cannot load - the reason is on stderr -
// 3 when there is no display for the window, and 4 when the game ended but its last progress
// could not be written to the save file (disk full, the file locked by another program).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/Game.h"
#include "app/HeadlessLoop.h"
#include "app/options/Options.h"
#include "app/StopSignal.h"
#include "app/WindowLoop.h"
#include "platform/data/Resources.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/Random.h"
#include "platform/store/SqliteStore.h"

namespace {

constexpr int kDataFailure = 2;
constexpr int kSaveFailure = 4;
constexpr const char* kInMemory = ":memory:";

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

int RunHeadlessGame(const app::Options& options, const app::GameSettings& settings, engine::KeyValueStore& store) {
    app::Game game(settings, store);
    if (!game.Boot()) {
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", game.failure().c_str());
        return kDataFailure;
    }
    const app::RunResult run = app::RunHeadless(game, options);
    if (game.failed()) {
        // The loader has written the details on stderr already.
        std::fprintf(stderr, "brindleyard: the level could not load: %s\n", game.failure().c_str());
        return kDataFailure;
    }
    std::printf("brindleyard: ran %lld frames (%.2f s of game time) in %s\n", run.frames, run.gameSeconds,
                game.scene().name().c_str());
    return 0;
}

// The run is over: its last writes must reach the file, or the player must hear they did not.
int FinalSave(engine::SqliteStore& store, int status) {
    store.Flush();
    if (!store.HasUnsavedWrites()) return status;
    std::fprintf(stderr,
                 "brindleyard: the last progress could not be saved to %s (the reason is above); what was "
                 "saved before it is kept\n",
                 store.Path().c_str());
    return status == 0 ? kSaveFailure : status;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything else: a Ctrl+C or kill in the first moments must end the run the same clean
    // way as later, not kill the process half-way through opening its save.
    app::InstallStopSignals();
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;

    const std::string savePath = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
    std::unique_ptr<engine::SqliteStore> store;
    try {
        store = std::make_unique<engine::SqliteStore>(savePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindleyard: cannot open the save file: %s\n", e.what());
        return kDataFailure;
    }
    if (options.reset) {
        if (!options.yes && !ConfirmReset(savePath)) {
            std::printf("Save file kept.\n");
            return 0;
        }
        store->DeleteAll();
        if (const int status = FinalSave(*store, 0); status != 0) return status;
    }
    if (options.seed) engine::Random::Shared().Seed(*options.seed);

    app::GameSettings settings;
    settings.dataRoot = options.dataDir.empty() ? DataRoot(argv[0]) : std::filesystem::path(options.dataDir);
    settings.sound = !options.headless;
    settings.timeScale = options.timeScale;
    settings.autoplay = options.autoplay;
    if (options.autoplay) settings.autoplayLog = stdout;
    // Runs of fixed-length frames replay exactly, however fast the machine steps them.
    settings.steppedTime = options.headless || !options.screenshot.empty() || options.bench;
    if (savePath != kInMemory) settings.analyticsFile = engine::JsonLinesAnalytics::BesideSaveFile(savePath);

    int status = 0;
    try {
        status = options.headless ? RunHeadlessGame(options, settings, *store)
                                  : app::RunWindowed(options, settings, *store);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", e.what());
        status = kDataFailure;
    } catch (const std::exception& e) {
        // The project settings (layers) are read before anything else and fail this way.
        std::fprintf(stderr, "brindleyard: the game cannot start: %s\n", e.what());
        status = kDataFailure;
    }
    return FinalSave(*store, status);
}
