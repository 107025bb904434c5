// The real level, headless: the cost of one steady frame of the shop floor (physics, navigation,
// zones, tweens, interface models) and the heap allocations it makes — the goal is none while the
// player walks through the stations, picks up wood and drops it at the workshop.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "app/Game.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/store/MemoryStore.h"

namespace {

void BM_ShopFloorFrame(benchmark::State& state) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    app::Game game(settings, store);
    if (!game.Boot()) {
        state.SkipWithError("the level did not load");
        return;
    }
    constexpr float kFrame = 1.f / 60.f;
    for (int i = 0; i < 240; ++i) game.Step(kFrame); // boot, load, settle

    // Walk back and forth, so zones, triggers and the stack do their work while we count.
    engine::Input& input = game.input();
    int frame = 0;
    auto walk = [&] {
        // Up to the tree and the workshop and back down, diagonally.
        const bool out = (frame / 120) % 2 == 0;
        input.FeedKey(engine::Key::D, out);
        input.FeedKey(engine::Key::W, out);
        input.FeedKey(engine::Key::A, !out);
        input.FeedKey(engine::Key::S, !out);
        ++frame;
        game.Step(kFrame);
    };
    for (int i = 0; i < 480; ++i) walk(); // warm every buffer once

    const uint64_t before = bench::Allocations();
    for (auto _ : state) walk();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ShopFloorFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace

BENCHMARK_MAIN();
