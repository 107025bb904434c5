// The real level, headless: the cost of one steady frame of the shop floor (physics, navigation,
// zones, tweens, interface models) and the heap allocations it makes — the goal is none while the
// player walks through the stations, picks up wood and drops it at the workshop.
//
// The sizes are arguments: extra customers walking the level's mesh between random spots, and
// extra items lying on the west side of the floor (bodiless spheres, out of the player's way).
// By default the level as it is and with 40 and 160 walkers; "--agents=N --items=N" runs one size.
// step_over_libs is the whole frame against the time inside Bullet and Detour (goal: at most 1.25,
// 1.6 at worst).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BootedGame.h"
#include "LibraryTime.h"
#include "Wanderer.h"
#include "app/Game.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Stopwatch.h"

namespace {

struct Sizes {
    int agents = 0;
    int items = 0;
};

// Spots on the level's mesh on a 2 m grid over the floor (31 × 25, walls at x = ±15, z = ±12).
std::vector<glm::vec3> MeshSpots(engine::NavigationWorld& nav) {
    std::vector<glm::vec3> spots;
    for (float x = -13.f; x <= 13.f; x += 2.f)
        for (float z = -10.f; z <= 10.f; z += 2.f)
            if (auto at = nav.SamplePosition({x, 0.f, z}, 1.f)) spots.push_back(*at);
    return spots;
}

// As many as asked for, up to the room left in the level's crowd; returns how many.
int AddWalkers(app::Game& game, const std::vector<glm::vec3>& spots, int wanted) {
    const engine::NavigationWorld& nav = game.navigation();
    const int count = std::max(0, std::min(wanted, nav.settings().maxAgents - nav.lastStep().agents));
    const int character = engine::PhysicsLayers::NameToLayer("Character");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* o = game.scene().CreateObject("Walker");
        o->SetLayer(character);
        o->transform().SetPosition(spots[static_cast<size_t>(i) % spots.size()]);
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0.f, 1.f, 0.f});
        capsule->SetRadius(0.4f);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetStoppingDistance(0.5f);
        agent->SetAvoidancePriority(i % 100);
        o->AddComponent<bench::Wanderer>(&spots, 11u + static_cast<uint64_t>(i));
    }
    return count;
}

void AddItems(app::Game& game, int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* o = game.scene().CreateObject("Item");
        o->transform().SetPosition({-13.5f + 0.8f * static_cast<float>(i % 8), 0.25f,
                                    -10.f + 0.8f * static_cast<float>((i / 8) % 26)});
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    }
}

void RunLevel(benchmark::State& state, const Sizes& sizes) {
    engine::MemoryStore store;
    const app::GameSettings settings = bench::ProjectSettings();
    app::Game game(settings, store);
    if (!bench::Boot(game, state)) return;
    bench::LibraryTime libraries(game.physics(), game.navigation());
    game.world().AddSystem(&libraries);
    constexpr float kFrame = 1.f / 60.f;
    for (int i = 0; i < 240; ++i) game.Step(kFrame); // boot, load, settle

    // The level loads a little each frame; a slow run (under a profiler) needs more of them.
    std::vector<glm::vec3> spots = MeshSpots(game.navigation());
    for (int i = 0; i < 6000 && spots.empty(); ++i) {
        game.Step(kFrame);
        if (i % 60 == 59) spots = MeshSpots(game.navigation());
    }
    if (sizes.agents > 0 && spots.empty()) {
        state.SkipWithError("the level has no mesh to walk on");
        return;
    }
    const int walkers = AddWalkers(game, spots, sizes.agents);
    AddItems(game, sizes.items);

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

    libraries.Reset();
    double whole = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        engine::Stopwatch watch;
        walk();
        whole += watch.Lap();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["bullet_us"] = libraries.bullet / frames * 1e6;
    state.counters["detour_us"] = libraries.detour / frames * 1e6;
    state.counters["ours_phys_nav_us"] = libraries.ours / frames * 1e6;
    state.counters["step_us"] = whole / frames * 1e6;
    state.counters["step_over_libs"] = whole / libraries.libraries();
    // The level's crowd holds 128 agents: a bigger ask walks that many.
    state.counters["walkers"] = walkers;
    state.counters["fixed_steps_per_frame"] = static_cast<double>(libraries.steps) / frames;
    // Before the probe goes out of scope: nothing may call it once it is gone.
    game.world().Shutdown();
}

bool TakeSize(const char* arg, const char* name, int& out) {
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0) return false;
    out = std::atoi(arg + n);
    return true;
}

void Register(const Sizes& sizes) {
    const std::string name =
        "ShopFloor/agents:" + std::to_string(sizes.agents) + "/items:" + std::to_string(sizes.items);
    benchmark::RegisterBenchmark(name.c_str(), [sizes](benchmark::State& s) { RunLevel(s, sizes); })
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(1200);
}

} // namespace

int main(int argc, char** argv) {
    Sizes custom;
    bool sized = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (TakeSize(argv[i], "--agents=", custom.agents) || TakeSize(argv[i], "--items=", custom.items))
            sized = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (sized) {
        Register(custom);
    } else {
        Register({0, 0});
        Register({40, 0});
        Register({160, 0});
        Register({40, 100});
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
