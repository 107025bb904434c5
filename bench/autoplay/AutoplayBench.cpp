// The whole game played by the player bot, headless, from an empty save: how fast the game runs
// when nobody watches (game seconds per wall second, on one core) and whether every fixed step of
// the game time was stepped. Three seeds: the end-to-end test plays the first, these two more
// show that the level plays through whatever the dice say.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../common/BootedGame.h"
#include "app/Game.h"
#include "autoplay/PlayerBot.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/FrameSystem.h"
#include "platform/world/World.h"
#include "unlocking/BuyZonePresenter.h"

namespace {

class StepCounter : public engine::FrameSystem {
public:
    void FixedStep(float) override { ++steps; }
    long long steps = 0;
};

bool AllBought(engine::Scene& scene) {
    std::vector<BuyZonePresenter*> found;
    for (engine::SceneObject* root : scene.roots()) {
        found.clear();
        root->GetComponentsInChildren<BuyZonePresenter>(found, true);
        for (BuyZonePresenter* z : found)
            if (!z->IsUnlocked()) return false;
    }
    return true;
}

// One game per iteration, until everything is bought or 150 game-minutes have gone.
void BM_AutoplayWholeGame(benchmark::State& state) {
    const uint64_t seed = static_cast<uint64_t>(state.range(0));
    const float frame = 1.f / static_cast<float>(state.range(1));
    double gameSeconds = 0, wallSeconds = 0, steps = 0, purchases = 0, bought = 0;
    for (auto _ : state) {
        engine::MemoryStore store;
        app::GameSettings settings = bench::ProjectSettings();
        settings.steppedTime = true;
        settings.autoplay = true;
        app::Game game(settings, store);
        StepCounter counter;
        game.world().AddSystem(&counter);
        engine::Random::Shared().Seed(seed);
        if (!game.Boot()) {
            state.SkipWithError("the level did not load");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (game.world().clock().time() < 150.0 * 60.0) {
            game.Step(frame);
            if (++frames % 60 == 0 && AllBought(game.scene())) break;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += game.world().clock().time();
        steps += static_cast<double>(counter.steps);
        purchases += static_cast<double>(game.bot()->Purchases().size());
        bought += AllBought(game.scene()) ? 1 : 0;
        game.world().loop().RemoveSystem(&counter);
    }
    state.counters["game_minutes"] = benchmark::Counter(gameSeconds / 60.0, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds / wallSeconds);
    // 1 when every fixed step of the game time covered was stepped.
    state.counters["steps_per_step_owed"] = benchmark::Counter(steps * 0.02 / gameSeconds);
    state.counters["purchases"] = benchmark::Counter(purchases, benchmark::Counter::kAvgIterations);
    state.counters["all_bought"] = benchmark::Counter(bought, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayWholeGame)
    ->ArgsProduct({{1, 2, 3}, {60, 30}})
    ->ArgNames({"seed", "fps"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
