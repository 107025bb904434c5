// The real game in a window, each frame stepped and drawn exactly as the windowed loop does it
// (app::WindowFrame: scene, particles, interface, developer panel), while the player walks the
// shop floor. Reported: the frame time and the heap allocations per frame - ours through the
// global operator new, and Dear ImGui's, whose allocator is counted too. The goal is none. What
// Mesa allocates with malloc inside the driver is not counted.
//
// Run it under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24" bench/render/bench_windowed_game

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include <imgui.h>

#include "AllocationCounter.h"
#include "app/Game.h"
#include "app/WindowFrame.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/store/MemoryStore.h"

namespace {

std::atomic<uint64_t> g_imguiAllocations{0};

void* CountedAlloc(size_t size, void*) {
    g_imguiAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* p, void*) { std::free(p); }

void BM_WindowedGameFrame(benchmark::State& state) {
    // Before the window makes ImGui's context, so everything ImGui allocates is seen.
    ImGui::SetAllocatorFunctions(CountedAlloc, CountedFree);
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    try {
        engine::WindowSettings ws;
        ws.vsync = false;
        window = std::make_unique<engine::Window>(ws);
        renderer = std::make_unique<engine::Renderer>();
    } catch (const engine::RenderError& e) {
        state.SkipWithError(e.what());
        return;
    }
    {
        engine::MemoryStore store;
        app::GameSettings settings;
        settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
        app::Game game(settings, store);
        if (!game.Boot()) {
            state.SkipWithError("the level did not load");
            return;
        }
        app::WindowFrame drawing(settings.dataRoot.string() + "/sprites");
        app::FrameNumbers numbers;
        engine::Input& input = game.input();
        constexpr float kFrame = 1.f / 60.f;
        int frame = 0;
        auto play = [&] {
            // Up to the tree and the workshop and back down, diagonally, as bench/level walks.
            const bool out = (frame / 120) % 2 == 0;
            input.FeedKey(engine::Key::D, out);
            input.FeedKey(engine::Key::W, out);
            input.FeedKey(engine::Key::A, !out);
            input.FeedKey(engine::Key::S, !out);
            ++frame;
            window->PumpEvents();
            game.SetScreenSize(window->size());
            game.Step(kFrame);
            drawing.Draw(game, *window, *renderer, numbers);
            window->Present();
        };
        for (int i = 0; i < 720; ++i) play(); // boot, load, settle, and warm every buffer once

        const uint64_t ours = bench::Allocations();
        const uint64_t imgui = g_imguiAllocations.load();
        for (auto _ : state) play();
        const auto perFrame = [&](uint64_t n) {
            return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
        };
        state.counters["allocs_per_frame"] = perFrame(bench::Allocations() - ours);
        state.counters["imgui_allocs_per_frame"] = perFrame(g_imguiAllocations.load() - imgui);
        state.counters["graphics"] = static_cast<double>(drawing.interface().drawnGraphics());
    }
    renderer.reset();
    window.reset();
}
BENCHMARK(BM_WindowedGameFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
