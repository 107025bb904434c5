// The real level, headless, with the four assistants at work (bought in an earlier game) among 20
// customers: the cost of one frame, the time inside Bullet and Detour, our share on top of them,
// and the heap allocations a steady frame makes (goal: none). The same crowd without assistants
// runs beside it, so the assistants' own cost is the difference between the two "ours".
//
// Frames in which a character is made or removed or switches state, an object is made or destroyed
// (items made by producers and workshops, bills paid, items a carrier throws away) or an item
// changes stacks (every trade step of a zone), or an assistant's collider goes on or off (it arrives
// at a station or leaves it, and the station's zones start or stop serving it), or a routine starts or
// ends (a door closing behind a customer, a desk waking up, a zone waiting; started ones are counted,
// so a frame where one ends and another starts is seen too) are not steady: they are counted apart with their
// allocations. Those are the stations' and the items' frames; what the AI adds on its own frames
// (a job routine walking, waiting, reserving, switching its collider) is in the steady ones. The level's limits are raised as in
// the customers' benchmark: the shop queue holds 10 and three more queues of 10 stand beside it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BootedGame.h"
#include "LibraryTime.h"
#include "app/Game.h"
#include "assistants/Assistant.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/ShopQueues.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Stopwatch.h"
#include "roster/AssistantsContainer.h"
#include "stacks/StackPresenter.h"

namespace {

void RunYard(benchmark::State& state, bool withAssistants) {
    engine::MemoryStore store;
    // The counters an earlier game has written: the first write of a key makes its record, once
    // in a save's life, and the first urn or burial of this run must not count as that.
    store.SetInt("UrnProgress", 0);
    store.SetInt("GravesDugProgress", 0);
    if (withAssistants)
        store.SetString("AssistantInventory", R"({"_unlockedGuid":["AssistantCarrier","AssistantCashier",)"
                                              R"("AssistantGravedigger","AssistantCrematoryWorker"]})");
    const app::GameSettings settings = bench::ProjectSettings();
    app::Game game(settings, store);
    if (!bench::Boot(game, state)) return;
    bench::LibraryTime libraries(game.physics(), game.navigation());
    game.world().AddSystem(&libraries);
    constexpr float kFrame = 1.f / 60.f;
    for (int i = 0; i < 240; ++i) game.Step(kFrame);

    engine::Scene& scene = game.scene();
    auto* spawner = scene.Find("Shop/CustomerSpawner")->GetComponent<CustomerSpawner>();
    auto* shop = scene.Find("Shop/ShopQueues")->GetComponent<ShopQueues>();
    scene.Find("Shop/ShopQueue")->GetComponent<CustomerQueue>()->Configure(10, 1.f);
    for (float x : {-5.5f, -2.5f, 0.5f}) {
        engine::SceneObject* o = scene.CreateObject("BenchQueue");
        o->transform().SetPosition({x, 0.f, 3.2f});
        o->transform().SetEulerAngles({0.f, 180.f, 0.f});
        auto* q = o->AddComponent<CustomerQueue>();
        q->Configure(10, 1.f);
        shop->Add(q);
    }
    std::vector<engine::Ref<Assistant>> assistants;
    for (engine::SceneObject* o : scene.Find("Assistants/Spawn")->children())
        if (auto* a = o->GetComponent<Assistant>()) assistants.emplace_back(a);
    if (withAssistants && assistants.size() != 4) {
        state.SkipWithError("the four assistants were not spawned");
        return;
    }
    const engine::Template<Customer> kinds[] = {
        game.resources().LoadTemplate<Customer>("Customers/HumanCustomer"),
        game.resources().LoadTemplate<Customer>("Customers/CreatureCustomer")};
    constexpr int kCustomers = 20;

    auto states = [&] {
        uintptr_t sum = 0;
        for (const auto& c : spawner->SpawnedCustomers())
            if (c) sum += reinterpret_cast<uintptr_t>(c->CurrentState()) * 31u + reinterpret_cast<uintptr_t>(c.Get());
        // An assistant's collider going on or off is it arriving at a station or leaving it.
        for (const auto& a : assistants)
            if (a) {
                const auto* body = a->GetComponent<engine::Collider>();
                sum += reinterpret_cast<uintptr_t>(a->CurrentState()) * 17u + (body && body->enabled() ? 1u : 0u);
            }
        return sum;
    };
    // Item moves: the counts of every stack, mixed.
    std::vector<StackPresenter*> stacks;
    stacks.reserve(512);
    auto items = [&] {
        scene.FindAllOfType<StackPresenter>(stacks);
        uint64_t sum = stacks.size();
        for (size_t i = 0; i < stacks.size(); ++i)
            sum = sum * 1099511628211ull + static_cast<uint64_t>(stacks[i]->Count()) * (i + 1);
        return sum;
    };
    double whole = 0;
    auto step = [&]() -> bool {
        bool event = false;
        while (spawner->SpawnedCount() < kCustomers) {
            spawner->SpawnCustomer(kinds[spawner->SpawnedCount() % 2]);
            event = true;
        }
        const uintptr_t statesBefore = states();
        const size_t objectsBefore = scene.ObjectCount();
        const uint64_t itemsBefore = items();
        const size_t routinesBefore = scene.routines().Count();
        const uint64_t startedBefore = scene.routines().Started();
        const int before = spawner->SpawnedCount();
        engine::Stopwatch watch;
        game.Step(kFrame);
        whole += watch.Lap();
        return event || spawner->SpawnedCount() != before || statesBefore != states() ||
               scene.ObjectCount() != objectsBefore || items() != itemsBefore ||
               scene.routines().Count() != routinesBefore || scene.routines().Started() != startedBefore;
    };
    for (int i = 0; i < 1800; ++i) step(); // half a minute: every job under way, every buffer grown once

    libraries.Reset();
    whole = 0;
    uint64_t steadyAllocations = 0, eventAllocations = 0;
    long steadyFrames = 0, eventFrames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::Allocations();
        const bool event = step();
        if (event) {
            ++eventFrames;
            eventAllocations += bench::Allocations() - before;
        } else {
            ++steadyFrames;
            steadyAllocations += bench::Allocations() - before;
        }
    }
    const double frames = static_cast<double>(state.iterations());
    const double ours = whole - libraries.libraries();
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_event_frame"] =
        eventFrames ? static_cast<double>(eventAllocations) / static_cast<double>(eventFrames) : 0.0;
    state.counters["step_us"] = whole / frames * 1e6;
    state.counters["bullet_us"] = libraries.bullet / frames * 1e6;
    state.counters["detour_us"] = libraries.detour / frames * 1e6;
    state.counters["ours_us"] = ours / frames * 1e6;
    state.counters["customers"] = spawner->SpawnedCount();
    state.counters["assistants"] = static_cast<double>(assistants.size());
    game.world().Shutdown();
}

} // namespace

BENCHMARK_CAPTURE(RunYard, assistants4_customers20, true)->Unit(benchmark::kMicrosecond)->Iterations(3600);
BENCHMARK_CAPTURE(RunYard, no_assistants_customers20, false)->Unit(benchmark::kMicrosecond)->Iterations(3600);
BENCHMARK_MAIN();
