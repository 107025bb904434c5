// The real game in a window, each frame stepped and drawn exactly as the windowed loop does it
// (app::WindowFrame: scene, particles, interface, developer panel). Two situations:
//   /0  a fresh save, the player walking the shop floor (the start of a game);
//   /1  every buy zone of the level paid in an earlier game (the whole yard built), the player
//       walking from the shop through the graveyard's way and to and fro among its graves.
// Reported: the frame time, what the renderer drew, and the heap allocations per frame - ours
// through the global operator new, and Dear ImGui's, whose allocator is counted too. The goal is
// none. What Mesa allocates with malloc inside the driver is not counted.
//
// Run it under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24" bench/render/bench_windowed_game

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <imgui.h>

#include "AllocationCounter.h"
#include "BootedGame.h"
#include "app/Game.h"
#include "app/WindowFrame.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/MemoryStore.h"

namespace {

std::atomic<uint64_t> g_imguiAllocations{0};

void* CountedAlloc(size_t size, void*) {
    g_imguiAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* p, void*) { std::free(p); }

// Every buy zone of the level marked as paid, as a finished game leaves them.
void BuyEverything(engine::KeyValueStore& store) {
    std::ifstream in(std::string(BRIND_SOURCE_DIR) + "/data/levels/Brindleyard.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    static const std::regex zone(R"re(BuyZonePresenter"\s*:\s*\{\s*"_guid"\s*:\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), zone); it != std::sregex_iterator(); ++it)
        store.SetString((*it)[1].str(), R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
}

void BM_WindowedGameFrame(benchmark::State& state) {
    const bool everythingBought = state.range(0) == 1;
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
        if (everythingBought) BuyEverything(store);
        const app::GameSettings settings = bench::ProjectSettings();
        app::Game game(settings, store);
        if (!bench::Boot(game, state)) return;
        app::WindowFrame drawing(settings.dataRoot.string() + "/sprites");
        app::FrameNumbers numbers;
        engine::Input& input = game.input();
        constexpr float kFrame = 1.f / 60.f;
        int frame = 0;
        // The graveyard walk: east to the way (x 15, z -6..-3), through it, then between the graves.
        const std::vector<glm::vec3> graveyard = {{12.f, 0.f, -4.5f}, {21.f, 0.f, -4.5f}, {28.f, 0.f, 4.f},
                                                  {21.f, 0.f, 4.f}, {28.f, 0.f, -4.5f}, {21.f, 0.f, -4.5f}};
        size_t waypoint = 0;
        const engine::SceneObject* player = nullptr; // the level's, once it has loaded
        auto steer = [&] {
            if (!player) player = game.scene().Find("Player");
            if (!player) return;
            const glm::vec3 gap = graveyard[waypoint] - player->transform().position();
            const bool xFar = std::abs(gap.x) > 0.4f, zFar = std::abs(gap.z) > 0.4f;
            if (!xFar && !zFar) waypoint = waypoint + 1 < graveyard.size() ? waypoint + 1 : 1;
            input.FeedKey(engine::Key::D, xFar && gap.x > 0);
            input.FeedKey(engine::Key::A, xFar && gap.x < 0);
            input.FeedKey(engine::Key::W, zFar && gap.z > 0);
            input.FeedKey(engine::Key::S, zFar && gap.z < 0);
        };
        uint64_t stepAllocs = 0, drawAllocs = 0, presentAllocs = 0, shadowMapsDrawn = 0;
        auto play = [&] {
            if (everythingBought) {
                steer();
            } else {
                // Up to the tree and the workshop and back down, diagonally, as bench/level walks.
                const bool out = (frame / 120) % 2 == 0;
                input.FeedKey(engine::Key::D, out);
                input.FeedKey(engine::Key::W, out);
                input.FeedKey(engine::Key::A, !out);
                input.FeedKey(engine::Key::S, !out);
            }
            ++frame;
            // Where this thread's allocations happen: the game's step is ours alone; drawing is our
            // renderer plus the driver inside the GL calls it makes; presenting is the driver's.
            const uint64_t t0 = bench::ThisThreadAllocations();
            window->PumpEvents();
            game.SetScreenSize(window->size());
            game.Step(kFrame);
            const uint64_t t1 = bench::ThisThreadAllocations();
            drawing.Draw(game, *window, *renderer, numbers);
            shadowMapsDrawn += renderer->stats().shadowMapDrawn ? 1 : 0;
            const uint64_t t2 = bench::ThisThreadAllocations();
            window->Present();
            const uint64_t t3 = bench::ThisThreadAllocations();
            stepAllocs += t1 - t0;
            drawAllocs += t2 - t1;
            presentAllocs += t3 - t2;
        };
        for (int i = 0; i < 720; ++i) play(); // boot, load, settle, and warm every buffer once

        const uint64_t ours = bench::Allocations();
        const uint64_t mine = bench::ThisThreadAllocations();
        const uint64_t imgui = g_imguiAllocations.load();
        stepAllocs = drawAllocs = presentAllocs = shadowMapsDrawn = 0;
        for (auto _ : state) play();
        const auto perFrame = [&](uint64_t n) {
            return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
        };
        state.counters["allocs_per_frame"] = perFrame(bench::Allocations() - ours);
        state.counters["imgui_allocs_per_frame"] = perFrame(g_imguiAllocations.load() - imgui);
        state.counters["step_allocs_per_frame"] = perFrame(stepAllocs);
        state.counters["draw_allocs_per_frame"] = perFrame(drawAllocs);
        state.counters["present_allocs_per_frame"] = perFrame(presentAllocs);
        // The driver's own threads (llvmpipe's rasterisers, the GL dispatch thread).
        state.counters["driver_thread_allocs_per_frame"] =
            perFrame((bench::Allocations() - ours) - (bench::ThisThreadAllocations() - mine));
        state.counters["graphics"] = static_cast<double>(drawing.interface().drawnGraphics());
        state.counters["meshes"] = static_cast<double>(renderer->stats().meshes);
        state.counters["casters"] = static_cast<double>(renderer->stats().shadowCasters);
        state.counters["draw_calls"] = static_cast<double>(renderer->stats().drawCalls);
        // How often the light's shadow map had to be drawn again rather than kept.
        state.counters["shadow_map_drawn_per_frame"] = perFrame(shadowMapsDrawn);
        state.counters["blobs"] = static_cast<double>(renderer->stats().blobs);
        // Where the walk ended: east of 15 is the graveyard.
        if (player) state.counters["player_x"] = static_cast<double>(player->transform().position().x);
    }
    renderer.reset();
    window.reset();
}
BENCHMARK(BM_WindowedGameFrame)->ArgName("everything_bought")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
