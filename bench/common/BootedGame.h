#pragma once
// The real game on the project's own data, the way the benches boot it.

#include <benchmark/benchmark.h>

#include <string>

#include "app/Game.h"

namespace bench {

// Settings that load the project's data folder.
inline app::GameSettings ProjectSettings() {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    return settings;
}

// Boots `game`; when the level does not load the benchmark is skipped, saying so.
inline bool Boot(app::Game& game, benchmark::State& state) {
    if (game.Boot()) return true;
    state.SkipWithError("the level did not load");
    return false;
}

} // namespace bench
