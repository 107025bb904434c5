// Frame time of the renderer at 1280x720: a yard of ~600 meshes (and one of ~3,000) with a sun,
// shadows, scrolling belts, particles and a few developer lines, the way the game draws a frame.
// Run under Xvfb to measure Mesa's software rasteriser (llvmpipe), the slowest target we support.
//
// Reported per frame: median and 99th percentile of the whole frame (draw + wait for the GPU +
// swap), the CPU part of Renderer::Draw alone (gathering, culling, uploads, GL calls), and heap
// allocations made by our code (goal: zero). The simulation of a real frame is not part of it:
// the scene only scrolls its belts.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/rendermodel/CameraView.h"
#include "platform/rendermodel/DirectionalLight.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/world/World.h"



namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

MeshRenderer* Mesh(Scene& scene, Primitive p, glm::vec3 pos, glm::vec3 scale, glm::vec4 color,
                   SceneObject* parent = nullptr) {
    SceneObject* o = scene.CreateObject("Mesh", parent);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetPrimitive(p);
    r->SetColor(color);
    return r;
}

// A station: a base, a roof, a belt and a stack of items on it - 2 + 1 + items meshes.
void Station(Scene& scene, glm::vec3 at, int items, std::vector<MeshRenderer*>& belts) {
    SceneObject* root = scene.CreateObject("Station");
    root->transform().SetPosition(at);
    Mesh(scene, Primitive::Box, {0, 0.75f, 0}, {3, 1.5f, 2}, {0.55f, 0.38f, 0.25f, 1}, root);
    Mesh(scene, Primitive::Box, {0, 1.6f, 0}, {3.4f, 0.2f, 2.4f}, {0.7f, 0.2f, 0.2f, 1}, root);
    MeshRenderer* belt = Mesh(scene, Primitive::Box, {0, 0.15f, -2.2f}, {1, 0.3f, 2.4f}, {0.25f, 0.25f, 0.27f, 1}, root);
    belt->SetTexture(MeshTexture::Stripes);
    belt->SetStripeColor({0.75f, 0.75f, 0.7f, 1});
    belts.push_back(belt);
    for (int i = 0; i < items; ++i)
        Mesh(scene, Primitive::Box, {1.9f, 0.15f + 0.3f * static_cast<float>(i), 0.6f}, {0.6f, 0.25f, 0.9f},
             {0.45f, 0.3f, 0.2f, 1}, root);
}

struct Yard {
    World world;
    std::vector<MeshRenderer*> belts;
    int meshes = 0;
};

// `scale` 1: ~600 meshes over a 40 x 40 yard; larger scales repeat the yard sideways.
void BuildYard(Yard& yard, int scale) {
    Scene& scene = yard.world.scene();
    Mesh(scene, Primitive::Plane, {0, 0, 0}, {4.f * static_cast<float>(scale), 1, 4}, {0.36f, 0.6f, 0.3f, 1})
        ->SetCastShadows(false);
    SceneObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<DirectionalLight>();
    const float width = 40.f * static_cast<float>(scale);
    for (int gx = 0; gx < 5 * scale; ++gx)
        for (int gz = 0; gz < 5; ++gz) {
            const glm::vec3 at(-width / 2 + 4 + 8.f * static_cast<float>(gx), 0, -16 + 8.f * static_cast<float>(gz));
            Station(scene, at, 14, yard.belts);
            // Two customers waiting, each a body and a head.
            for (int c = 0; c < 2; ++c) {
                const glm::vec3 p = at + glm::vec3(-2.2f + 1.1f * static_cast<float>(c), 0, -3.5f);
                Mesh(scene, Primitive::Capsule, p + glm::vec3(0, 0.9f, 0), {0.7f, 0.9f, 0.7f}, {0.3f, 0.4f, 0.8f, 1});
                Mesh(scene, Primitive::Sphere, p + glm::vec3(0, 2.1f, 0), {0.5f, 0.5f, 0.5f}, {0.95f, 0.8f, 0.65f, 1});
            }
            // A tree and a fence post.
            Mesh(scene, Primitive::Cylinder, at + glm::vec3(3.2f, 0.6f, 3.2f), {0.3f, 0.6f, 0.3f}, {0.4f, 0.25f, 0.1f, 1});
            Mesh(scene, Primitive::Cone, at + glm::vec3(3.2f, 2.f, 3.2f), {1.4f, 1.8f, 1.4f}, {0.2f, 0.45f, 0.2f, 1});
            Mesh(scene, Primitive::Cylinder, at + glm::vec3(-3.5f, 0.5f, 3.5f), {0.2f, 0.5f, 0.2f}, {0.8f, 0.8f, 0.75f, 1});
        }
    yard.meshes = static_cast<int>(MeshRenderer::Visible().size());
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

void BM_Frame(benchmark::State& state) {
    WindowSettings ws;
    ws.title = "Brindleyard render bench";
    ws.vsync = false;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(ws);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what()); // run under xvfb-run (see CMakeLists.txt)
        return;
    }
    {
        Renderer renderer;
        Yard yard;
        BuildYard(yard, static_cast<int>(state.range(0)));

        CameraView view;
        view.position = {0, 18, -30};
        view.rotation = Transform::LookRotation(glm::vec3(0, 0, -2) - view.position);
        view.fovDegrees = 50.f;
        std::vector<Particle> sparks(64);
        std::vector<double> frameMs, drawMs;
        frameMs.reserve(100000);
        drawMs.reserve(100000);

        float scroll = 0.f;
        const auto frame = [&] {
            window->PumpEvents();
            scroll += 1.f / 60.f;
            for (MeshRenderer* belt : yard.belts) belt->SetTextureOffset({0, scroll});
            for (size_t i = 0; i < sparks.size(); ++i)
                sparks[i] = {{-10.f + 0.3f * static_cast<float>(i), 1.f + std::fmod(scroll + 0.1f * static_cast<float>(i), 2.f), -6},
                             0.3f, {1, 0.9f, 0.3f, 0.8f}};
            renderer.AddParticles(sparks);
            renderer.lines().DrawWireBox({0, 1, -6}, {1, 1, 1}, glm::quat(1, 0, 0, 0), {0, 1, 0, 1});
            const auto t0 = Clock::now();
            renderer.Draw(yard.world.scene(), view, window->drawableSize());
            const auto t1 = Clock::now();
            window->Present();
            return std::pair{t0, t1};
        };
        for (int i = 0; i < 10; ++i) frame(); // buffers reach their steady size

        const uint64_t allocationsBefore = bench::Allocations();
        for (auto _ : state) {
            const auto [t0, t1] = frame();
            // Swap returns once llvmpipe has finished the frame, so this is the whole frame.
            const auto t2 = Clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
            drawMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        const uint64_t allocations = bench::Allocations() - allocationsBefore;

        state.counters["meshes"] = yard.meshes;
        state.counters["drawn"] = renderer.stats().meshes;
        state.counters["casters"] = renderer.stats().shadowCasters;
        state.counters["draw_calls"] = renderer.stats().drawCalls;
        state.counters["frame_ms_p50"] = Percentile(frameMs, 0.5);
        state.counters["frame_ms_p99"] = Percentile(frameMs, 0.99);
        state.counters["draw_cpu_ms_p50"] = Percentile(drawMs, 0.5);
        state.counters["draw_cpu_ms_p99"] = Percentile(drawMs, 0.99);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    }
}
// Scale 1: ~600 meshes; scale 5: ~3,000.
BENCHMARK(BM_Frame)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace

BENCHMARK_MAIN();
