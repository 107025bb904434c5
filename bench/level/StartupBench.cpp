// The start of a game, from nothing to the first playable frame of the real level: the world and
// its systems, the data read and checked, the boot scene, the loading screen, the level built a
// share at a time behind it, and its navigation mesh. Goal: the first playable frame within 300 ms.
//
// Reported: the wall time to the first frame in which the level stands alone (the loading screen
// gone) with its mesh, when frames are stepped as fast as they run (`first_playable_ms`), the frames
// that took (`frames`: the loader builds a share of the level's objects each frame, so a window
// paced at 60 fps needs at least frames / 60 s), a rebuild of the whole mesh alone
// (`mesh_build_ms`: what a map area opening in play costs in one frame) and the level's object
// count.

#include <benchmark/benchmark.h>

#include <string>

#include "BootedGame.h"
#include "app/Game.h"
#include "levels/LevelLoadingScreen.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Stopwatch.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

bool Playable(app::Game& game) {
    return game.scene().name() == "Brindleyard" && game.navigation().built() &&
           engine::Scene::FindAll<LevelLoadingScreen>().empty();
}

void BM_FirstPlayableFrame(benchmark::State& state) {
    double toPlayable = 0, meshBuild = 0;
    int frames = 0;
    size_t objects = 0;
    for (auto _ : state) {
        engine::MemoryStore store;
        const app::GameSettings settings = bench::ProjectSettings();
        engine::Stopwatch watch;
        app::Game game(settings, store);
        if (!bench::Boot(game, state)) return;
        int stepped = 0;
        while (!Playable(game) && stepped < 6000) {
            game.Step(kFrame);
            ++stepped;
        }
        toPlayable += watch.Lap();
        if (!Playable(game)) {
            state.SkipWithError("the level never became playable");
            return;
        }
        frames = stepped;
        objects = game.scene().ObjectCount();
        engine::Stopwatch build;
        game.navigation().Build("Brindleyard");
        meshBuild += build.Lap();
        game.world().Shutdown();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_playable_ms"] = toPlayable / runs * 1e3;
    state.counters["frames"] = frames;
    state.counters["mesh_build_ms"] = meshBuild / runs * 1e3;
    state.counters["objects"] = static_cast<double>(objects);
}

} // namespace

BENCHMARK(BM_FirstPlayableFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
