// The real level, headless, with a crowd of customers: the cost of one frame while they walk to the
// shop queues, walk up as the queues move and take the desk, and the heap allocations a steady frame
// makes (goal: none). Steady frames are all but those in which a customer is made or removed;
// frames in which a customer switches state are steady too, and their allocations are also shown
// on their own.
//
// The level's own limits (four places in its one shop queue, eight customers at most) are raised
// for the run: the shop queue holds 10, three more queues beside it 10 each. To keep the crowd
// moving, a customer somewhere in a queue steps out and joins again (at the back of the first
// queue with room) every 0.3 s.
//
// Reported: the whole frame, the time inside Bullet and Detour, and our share on top of them
// (goal: ours <= 25 % of theirs).
//
// Wall times swing on a shared machine; instruction counts do not. Under
//   valgrind --tool=callgrind --instr-atstart=no bench_customers --benchmark_filter=customers20
// only the measured frames are recorded (loading and the warm-up are left out).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "AllocationCounter.h"
#include "BootedGame.h"
#include "LibraryTime.h"
#include "app/Game.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/ShopQueues.h"
#include "platform/data/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Stopwatch.h"

namespace {

void RunCrowd(benchmark::State& state, int customers) {
    engine::MemoryStore store;
    const app::GameSettings settings = bench::ProjectSettings();
    app::Game game(settings, store);
    if (!bench::Boot(game, state)) return;
    bench::LibraryTime libraries(game.physics(), game.navigation());
    game.world().AddSystem(&libraries);
    constexpr float kFrame = 1.f / 60.f;
    for (int i = 0; i < 240; ++i) game.Step(kFrame); // boot, load, the first desk, the opening pair

    engine::Scene& scene = game.scene();
    engine::SceneObject* spawnerObject = scene.Find("Shop/CustomerSpawner");
    engine::SceneObject* queueObject = scene.Find("Shop/ShopQueue");
    if (!spawnerObject || !queueObject) {
        state.SkipWithError("the level has no spawner or shop queue");
        return;
    }
    auto* spawner = spawnerObject->GetComponent<CustomerSpawner>();
    auto* shop = scene.Find("Shop/ShopQueues")->GetComponent<ShopQueues>();
    queueObject->GetComponent<CustomerQueue>()->Configure(10, 1.f);
    for (float x : {-5.5f, -2.5f, 0.5f}) {
        engine::SceneObject* o = scene.CreateObject("BenchQueue");
        o->transform().SetPosition({x, 0.f, 3.2f});
        o->transform().SetEulerAngles({0.f, 180.f, 0.f});
        auto* q = o->AddComponent<CustomerQueue>();
        q->Configure(10, 1.f);
        shop->Add(q);
    }
    const engine::Template<Customer> kinds[] = {
        game.resources().LoadTemplate<Customer>("Customers/HumanCustomer"),
        game.resources().LoadTemplate<Customer>("Customers/CreatureCustomer")};
    engine::Random random(7);

    // Keep `customers` of them: top up the crowd, and move one along every 0.3 s.
    int frame = 0;
    auto states = [&] {
        uintptr_t sum = 0;
        for (const auto& c : spawner->SpawnedCustomers())
            if (c) sum += reinterpret_cast<uintptr_t>(c->CurrentState()) * 31u + reinterpret_cast<uintptr_t>(c.Get());
        return sum;
    };
    enum class Frame { Steady, Switch, Spawn };
    auto step = [&]() -> Frame {
        const uintptr_t statesBefore = states();
        bool spawned = false, switched = false;
        while (spawner->SpawnedCount() < customers) {
            spawner->SpawnCustomer(kinds[spawner->SpawnedCount() % 2]);
            spawned = true;
        }
        if (++frame % 18 == 0) {
            const auto& queues = shop->Queues();
            CustomerQueue* q = queues[static_cast<size_t>(random.Range(0, static_cast<int32_t>(queues.size())))].Get();
            if (q && q->Count() > 1) {
                Customer* c = q->Customers()[static_cast<size_t>(random.Range(1, q->Count()))];
                c->Transit(c->FirstState());
                switched = true;
            }
        }
        const int before = spawner->SpawnedCount();
        game.Step(kFrame);
        if (spawned || spawner->SpawnedCount() != before) return Frame::Spawn;
        return switched || statesBefore != states() ? Frame::Switch : Frame::Steady;
    };
    for (int i = 0; i < 600; ++i) step(); // everyone in, every buffer grown once

    libraries.Reset();
    double whole = 0;
    uint64_t steadyAllocations = 0, switchAllocations = 0, spawnAllocations = 0;
    long steadyFrames = 0, switchFrames = 0, spawnFrames = 0;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        const uint64_t before = bench::Allocations();
        engine::Stopwatch watch;
        const Frame kind = step();
        whole += watch.Lap();
        const uint64_t made = bench::Allocations() - before;
        if (kind == Frame::Spawn) {
            ++spawnFrames;
            spawnAllocations += made;
            continue;
        }
        ++steadyFrames;
        steadyAllocations += made;
        if (kind == Frame::Switch) {
            ++switchFrames;
            switchAllocations += made;
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const double frames = static_cast<double>(state.iterations());
    const double ours = whole - libraries.libraries();
    auto per = [](uint64_t n, long frames) { return frames ? static_cast<double>(n) / static_cast<double>(frames) : 0.0; };
    state.counters["allocs_per_steady_frame"] = per(steadyAllocations, steadyFrames);
    state.counters["switch_frames"] = static_cast<double>(switchFrames);
    state.counters["allocs_per_switch_frame"] = per(switchAllocations, switchFrames);
    state.counters["spawn_frames"] = static_cast<double>(spawnFrames);
    state.counters["allocs_per_spawn_frame"] = per(spawnAllocations, spawnFrames);
    state.counters["step_us"] = whole / frames * 1e6;
    state.counters["bullet_us"] = libraries.bullet / frames * 1e6;
    state.counters["detour_us"] = libraries.detour / frames * 1e6;
    state.counters["ours_us"] = ours / frames * 1e6;
    state.counters["ours_over_libs"] = libraries.libraries() > 0 ? ours / libraries.libraries() : 0.0;
    state.counters["customers"] = spawner->SpawnedCount();
    game.world().Shutdown();
}

} // namespace

BENCHMARK_CAPTURE(RunCrowd, customers20, 20)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK_CAPTURE(RunCrowd, customers40, 40)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK_MAIN();
