// brindleyard: boots the game. Until the window lands, every run uses the headless frame loop.

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/Options.h"
#include "core/Singleton.h"
#include "platform/services/Random.h"
#include "platform/store/SqliteStore.h"
#include "platform/world/World.h"

namespace {

bool ConfirmReset(const std::string& path) {
    std::printf("Clear the save file %s? Everything bought and earned will be lost. [y/N] ", path.c_str());
    std::fflush(stdout);
    std::string answer;
    if (!std::getline(std::cin, answer)) return false;
    return answer == "y" || answer == "Y" || answer == "yes";
}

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

    engine::World world;
    world.clock().SetTimeScale(options.timeScale);
    int64_t frame = 0;
    for (;;) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && world.clock().time() >= *options.seconds) break;
        world.Step(options.dt);
        store->Flush();
        ++frame;
    }
    Singleton<>::SetQuitting(true);
    world.Shutdown();
    store->Flush();
    std::printf("brindleyard: ran %lld frames (%.2f s of game time)\n", static_cast<long long>(frame),
                world.clock().time());
    return 0;
}
