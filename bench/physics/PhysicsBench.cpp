// One frame with one fixed step of a busy yard: 50 trigger zones with items resting in them (crates
// asleep on their bodies and bodiless spheres), pillars and crates as scenery, and customers walking
// from zone to zone. The sizes are arguments: by default a curve of 40 and 160 customers and of
// more items; "--agents=N --colliders=N --items=N" runs one yard of that size.
//
// Reports µs per frame, the time inside Bullet's stepSimulation and Detour's tile cache and crowd
// updates, our own time around them (sync, write-back, overlaps, report dispatch, agent follow),
// the whole frame against the libraries' time (step_over_libs; goal: at most 1.25), and heap
// allocations per frame in steady state: ours through operator new (goal: 0), the libraries'
// through their allocator hooks.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "LibraryTime.h"
#include "Wanderer.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/Trigger.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Stopwatch.h"
#include "platform/world/World.h"

namespace {
std::atomic<uint64_t> g_libraryAllocations{0};

void* LibraryAlloc(size_t size) {
    g_libraryAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* HintedLibraryAlloc(size_t size, dtAllocHint) {
    return LibraryAlloc(size);
}
void* RecastAlloc(size_t size, rcAllocHint) {
    return LibraryAlloc(size);
}
void LibraryFree(void* p) {
    std::free(p);
}
} // namespace


namespace {

using engine::SceneObject;

class Visitor : public engine::Component {};

class Zone : public Trigger<Visitor> {
public:
    static inline uint64_t reports = 0;

protected:
    void OnEnter(Visitor*) override { ++reports; }
    void OnStay(Visitor*) override { ++reports; }
    void OnExit(Visitor*) override { ++reports; }
};

// The yard's sizes: walking customers, colliders in all (the rest after zones, items and
// customers are pillars and edge crates), and items resting in the zones (every other one a crate
// asleep on its body, the others bodiless spheres set down like an item or a grave).
struct Yard {
    int agents = 40;
    int colliders = 300;
    int items = 50;
};
constexpr int kZones = 50;
constexpr int kPillars = 100;

SceneObject* Box(engine::World& world, const char* name, const glm::vec3& at, const glm::vec3& size) {
    SceneObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
}

void RunYard(benchmark::State& state, const Yard& yard) {
    engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
    engine::World world;
    auto& physics = world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    auto& nav = world.Own(std::make_unique<engine::NavigationWorld>(world.scene()));
    bench::LibraryTime libraries(physics, nav);
    world.AddSystem(&libraries);
    const int character = engine::PhysicsLayers::NameToLayer("Character");

    int colliders = 0;
    Box(world, "Floor", {0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f})->AddComponent<engine::NavSurface>();
    ++colliders;
    // Zones on a grid; the customers' spots are beside them.
    std::vector<glm::vec3> zones, spots;
    for (int i = 0; i < kZones; ++i) {
        const glm::vec3 at(-30.f + 6.5f * static_cast<float>(i % 10), 0.f,
                           -24.f + 12.f * static_cast<float>(i / 10));
        Box(world, "Zone", at + glm::vec3(0.f, 1.f, 0.f), {3.f, 2.f, 3.f})->AddComponent<Zone>();
        zones.push_back(at);
        spots.push_back(at - glm::vec3(0.8f, 0.f, 0.8f));
        ++colliders;
    }
    // Items dealt round the zones, up to three corners each (the fourth is the customers' spot).
    const glm::vec3 corners[] = {{0.8f, 0.f, 0.8f}, {-0.8f, 0.f, 0.8f}, {0.8f, 0.f, -0.8f}};
    for (int i = 0; i < yard.items; ++i) {
        const int corner = (i / kZones) % 3;
        const glm::vec3 at = zones[static_cast<size_t>(i % kZones)] + corners[corner] +
                             glm::vec3(0.f, 1.1f * static_cast<float>(i / (3 * kZones)), 0.f);
        if (i % 2 == 0) {
            SceneObject* crate = Box(world, "Crate", at + glm::vec3(0.f, 0.5f, 0.f), glm::vec3(1.f));
            crate->AddComponent<engine::RigidBody>();
            crate->AddComponent<Visitor>();
            crate->AddComponent<engine::NavStatic>(); // customers walk round, so it stays in its zone
        } else {
            SceneObject* item = world.scene().CreateObject("Item");
            item->transform().SetPosition(at + glm::vec3(0.f, 0.3f, 0.f));
            item->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            item->AddComponent<Visitor>();
        }
        ++colliders;
    }
    // Pillars between the zone rows, cut out of the mesh, then crates asleep along the edge.
    const int scenery = yard.colliders - colliders - yard.agents;
    for (int i = 0; i < std::min(scenery, kPillars); ++i) {
        const glm::vec3 at(-33.f + 6.5f * static_cast<float>(i % 10) + 0.25f, 1.f,
                           -30.f + 6.f * static_cast<float>(i / 10) + 3.f * static_cast<float>(i % 2));
        Box(world, "Pillar", at, {0.6f, 2.f, 0.6f})->AddComponent<engine::NavStatic>();
        ++colliders;
    }
    for (int i = 0; colliders < yard.colliders - yard.agents; ++i) {
        SceneObject* crate = Box(world, "Crate",
                                 {-36.f + 1.2f * static_cast<float>(i % 60), 0.5f + 1.1f * static_cast<float>(i / 60), 36.f},
                                 glm::vec3(1.f));
        crate->AddComponent<engine::RigidBody>();
        crate->AddComponent<engine::NavStatic>();
        ++colliders;
    }
    engine::NavBuildSettings settings;
    settings.maxAgents = std::max(settings.maxAgents, yard.agents);
    nav.Build("Bench Yard", settings);
    for (int i = 0; i < yard.agents; ++i) {
        SceneObject* o = world.scene().CreateObject("Customer");
        o->SetLayer(character);
        const float row = static_cast<float>(i / kZones);
        o->transform().SetPosition(spots[static_cast<size_t>(i % kZones)] + glm::vec3(0.f, 0.f, 1.5f + 0.9f * row));
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0.f, 1.f, 0.f});
        capsule->SetRadius(0.4f);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetStoppingDistance(0.5f);
        agent->SetAvoidancePriority(i % 100);
        o->AddComponent<Visitor>();
        o->AddComponent<bench::Wanderer>(&spots, 7u + static_cast<uint64_t>(i));
        ++colliders;
    }
    if (colliders != yard.colliders) {
        state.SkipWithError("the yard's colliders do not fit its zones, items and customers");
        engine::PhysicsLayers::Reset();
        return;
    }

    // Crates fall asleep, paths are planned, every buffer reaches its working size.
    for (int i = 0; i < 300; ++i)
        world.Step(0.02f);

    libraries.Reset();
    Zone::reports = 0;
    double whole = 0;
    const uint64_t before = bench::Allocations();
    const uint64_t libraryBefore = g_libraryAllocations.load();
    for (auto _ : state) {
        engine::Stopwatch watch;
        world.Step(0.02f);
        whole += watch.Lap();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["lib_allocs_per_frame"] =
        static_cast<double>(g_libraryAllocations.load() - libraryBefore) / frames;
    state.counters["bullet_us"] = libraries.bullet / frames * 1e6;
    state.counters["detour_us"] = libraries.detour / frames * 1e6;
    state.counters["ours_us"] = libraries.ours / frames * 1e6;
    state.counters["overlaps_us"] = libraries.overlaps / frames * 1e6;
    state.counters["dispatch_us"] = libraries.dispatch / frames * 1e6;
    state.counters["step_us"] = whole / frames * 1e6;
    // The whole frame (components' hooks included) against the libraries' time in it.
    state.counters["step_over_libs"] = whole / libraries.libraries();
    state.counters["trigger_pairs"] = physics.lastStep().overlaps;
    state.counters["reports_per_frame"] = static_cast<double>(Zone::reports) / frames;
    world.Shutdown();
    engine::PhysicsLayers::Reset();
}

// "--agents=N", "--colliders=N", "--items=N": one yard of that size instead of the usual curve.
bool TakeSize(const char* arg, const char* name, int& out) {
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0) return false;
    out = std::atoi(arg + n);
    return true;
}

void Register(const Yard& yard) {
    const std::string name = "Yard/agents:" + std::to_string(yard.agents) + "/colliders:" +
                             std::to_string(yard.colliders) + "/items:" + std::to_string(yard.items);
    benchmark::RegisterBenchmark(name.c_str(), [yard](benchmark::State& s) { RunYard(s, yard); })
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    // Before anything allocates, so every library block is counted and freed by the same pair.
    btAlignedAllocSetCustom(&LibraryAlloc, &LibraryFree);
    dtAllocSetCustom(&HintedLibraryAlloc, &LibraryFree);
    rcAllocSetCustom(&RecastAlloc, &LibraryFree);
    Yard custom;
    bool sized = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (TakeSize(argv[i], "--agents=", custom.agents) || TakeSize(argv[i], "--colliders=", custom.colliders) ||
            TakeSize(argv[i], "--items=", custom.items))
            sized = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (sized) {
        Register(custom);
    } else {
        Register({40, 300, 50});
        Register({160, 420, 50});
        Register({40, 300, 20});
        Register({40, 450, 200});
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
