#pragma once
// The real game on the project's own data, the way the benches boot it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/Game.h"
#include "platform/services/Random.h"

namespace bench {

// Settings that load the project's data folder.
inline app::GameSettings ProjectSettings() {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    return settings;
}

// The seed every bench run plays with: spawns, bill throws and walks repeat from run to run, so
// two runs measure the same work.
inline constexpr uint64_t kBenchSeed = 20240611;

// Boots `game` with the shared random numbers seeded; when the level does not load the benchmark
// is skipped, saying so.
inline bool Boot(app::Game& game, benchmark::State& state) {
    engine::Random::Shared().Seed(kBenchSeed);
    if (game.Boot()) return true;
    state.SkipWithError("the level did not load");
    return false;
}

} // namespace bench
