// What asking agents for their path costs: a serpentine yard (seven walls, each open at one end,
// so every walk turns a dozen corners) with agents walking from end to end, and each frame every
// agent asked its remainingDistance() and corners() the way the characters' arrival check does.
//
// Reports µs per frame of those questions alone (query_us) and of the navigation update
// (detour_us), and heap allocations per frame through operator new (goal: 0).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>
#include <vector>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Stopwatch.h"
#include "platform/world/World.h"

namespace {

using engine::NavAgent;
using engine::SceneObject;

SceneObject* Box(engine::World& world, const char* name, const glm::vec3& at, const glm::vec3& size) {
    SceneObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
}

void BM_AgentPathQueries(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    engine::World world;
    auto& nav = world.Own(std::make_unique<engine::NavigationWorld>(world.scene()));
    Box(world, "Floor", {0.f, -0.5f, 0.f}, {64.f, 1.f, 64.f})->AddComponent<engine::NavSurface>();
    for (int i = 0; i < 7; ++i) {
        const float side = i % 2 == 0 ? 4.f : -4.f; // the gap alternates ends
        Box(world, "Wall", {side, 1.f, -24.f + 8.f * static_cast<float>(i)}, {56.f, 2.f, 0.6f})
            ->AddComponent<engine::NavStatic>();
    }
    nav.Build("Serpentine");
    const glm::vec3 ends[2] = {{0.f, 0.f, -29.f}, {0.f, 0.f, 29.f}};
    std::vector<NavAgent*> walkers;
    for (int i = 0; i < agents; ++i) {
        SceneObject* o = world.scene().CreateObject("Walker");
        const float x = -24.f + 48.f * static_cast<float>(i % 16) / 15.f;
        o->transform().SetPosition(glm::vec3(x, 0.f, 0.f) + ends[i % 2] * (0.9f - 0.02f * static_cast<float>(i / 32)));
        auto* agent = o->AddComponent<NavAgent>();
        agent->SetStoppingDistance(0.5f);
        walkers.push_back(agent);
    }
    std::vector<int> heading(walkers.size());
    const auto keepWalking = [&] {
        for (size_t i = 0; i < walkers.size(); ++i) {
            NavAgent* a = walkers[i];
            if (a->pathPending()) continue;
            if (!a->hasPath() || a->remainingDistance() < a->stoppingDistance()) {
                heading[i] = 1 - heading[i];
                a->SetDestination(ends[heading[i]] + glm::vec3(static_cast<float>(i % 8) - 4.f, 0.f, 0.f));
            }
        }
    };
    for (size_t i = 0; i < walkers.size(); ++i)
        heading[i] = static_cast<int>(i % 2);
    for (int i = 0; i < 120; ++i) {
        keepWalking();
        world.Step(1.f / 60.f);
    }

    double queries = 0, detour = 0, sink = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        keepWalking();
        world.Step(1.f / 60.f);
        detour += nav.lastStep().tileCacheSeconds + nav.lastStep().crowdSeconds;
        engine::Stopwatch watch;
        for (NavAgent* a : walkers)
            sink += a->remainingDistance() + static_cast<float>(a->corners().size());
        queries += watch.Lap();
    }
    benchmark::DoNotOptimize(sink);
    const double frames = static_cast<double>(state.iterations());
    state.counters["query_us"] = queries / frames * 1e6;
    state.counters["detour_us"] = detour / frames * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
}
BENCHMARK(BM_AgentPathQueries)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
