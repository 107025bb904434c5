// Cost of a steady frame: 10,000 ticking components and 1,000 routines waiting on timers and
// conditions. Reports ns per component tick and heap allocations per frame (goal: zero).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"


#include "platform/scene/Scene.h"
#include "platform/world/World.h"



namespace {

// Does one multiply and add per tick, so the measured time is mostly the cost of reaching the
// component, not of its work.
class Spinner : public engine::Component {
public:
    void OnTick(float dt) override { angle += dt * speed; }
    float angle = 0.f;
    float speed = 90.f;
};

class Waiter : public engine::Component {
public:
    // Never returns, so the number of live routines holds for the whole run. Kind 0 sleeps 1000 s,
    // about 60,000 frames of 1/60 s; the other kind waits on a flag that stays false.
    engine::Routine Loop(int kind) {
        for (;;) {
            if (kind == 0)
                co_await engine::Seconds(1000.f);
            else
                co_await engine::Until([this] { return ready; });
        }
    }
    bool ready = false;
};

void BM_SteadyFrame(benchmark::State& state) {
    const int tickers = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    engine::World world;
    for (int i = 0; i < tickers; ++i) world.scene().CreateObject("Spinner")->AddComponent<Spinner>();
    for (int i = 0; i < routines; ++i) {
        auto* w = world.scene().CreateObject("Waiter")->AddComponent<Waiter>();
        // Alternates the kinds: 1,000 routines give 500 timers and 500 conditions.
        w->StartRoutine(w->Loop(i % 2));
    }
    // Must come before the first count is read, or start-up allocations would be charged to the
    // steady frames.
    for (int i = 0; i < 3; ++i) world.Step(1.f / 60.f); // starts, first waits

    const uint64_t before = bench::Allocations();
    for (auto _ : state) world.Step(1.f / 60.f);
    const uint64_t allocations = bench::Allocations() - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Rate plus invert gives elapsed seconds divided by ticks: a 200 us frame with 10,000 tickers
    // yields 20 ns. The routines' share of the frame is included.
    state.counters["ns_per_tick"] = benchmark::Counter(static_cast<double>(tickers) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SteadyFrame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
