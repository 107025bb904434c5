// One frame with one fixed step of a busy yard: 300 colliders (50 trigger zones, each with a crate
// asleep inside it and walked through by customers) and 40 agents walking between the zones.
//
// Reports µs per frame, the time inside Bullet's stepSimulation and Detour's tile cache and crowd
// updates, our own time around them (sync, write-back, overlaps, report dispatch, agent follow),
// our share of the libraries' time (goal: at most 25%), and heap allocations per frame in steady
// state: ours through operator new (goal: 0), the libraries' through their allocator hooks.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include <atomic>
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
#include "platform/services/Random.h"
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

// A customer: walks to a random zone, then to another, for ever.
class Wanderer : public engine::Component {
public:
    explicit Wanderer(const std::vector<glm::vec3>* spots) : _spots(spots) {}
    void OnTick(float) override {
        auto* agent = GetComponent<engine::NavAgent>();
        if (agent->pathPending()) return;
        if (!agent->hasPath() || agent->remainingDistance() < agent->stoppingDistance())
            agent->SetDestination(
                (*_spots)[engine::Random::Shared().Range(0, static_cast<int>(_spots->size()))]);
    }

private:
    const std::vector<glm::vec3>* _spots;
};

SceneObject* Box(engine::World& world, const char* name, const glm::vec3& at, const glm::vec3& size) {
    SceneObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
}

void BM_YardFrame(benchmark::State& state) {
    engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
    engine::Random::Shared().Seed(7);
    engine::World world;
    auto& physics = world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    auto& nav = world.Own(std::make_unique<engine::NavigationWorld>(world.scene()));
    const int character = engine::PhysicsLayers::NameToLayer("Character");

    int colliders = 0;
    Box(world, "Floor", {0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f})->AddComponent<engine::NavSurface>();
    ++colliders;
    // 50 zones on a grid, a crate asleep in each.
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 at(-30.f + 6.5f * static_cast<float>(i % 10), 0.f,
                           -24.f + 12.f * static_cast<float>(i / 10));
        Box(world, "Zone", at + glm::vec3(0.f, 1.f, 0.f), {3.f, 2.f, 3.f})->AddComponent<Zone>();
        SceneObject* crate = Box(world, "Crate", at + glm::vec3(0.8f, 0.5f, 0.8f), glm::vec3(1.f));
        crate->AddComponent<engine::RigidBody>();
        crate->AddComponent<Visitor>();
        crate->AddComponent<engine::NavStatic>(); // customers walk round, so it stays in its zone
        spots.push_back(at - glm::vec3(0.8f, 0.f, 0.8f));
        colliders += 2;
    }
    // Pillars between the zone rows, cut out of the mesh.
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 at(-33.f + 6.5f * static_cast<float>(i % 10) + 0.25f, 1.f,
                           -30.f + 6.f * static_cast<float>(i / 10) + 3.f * static_cast<float>(i % 2));
        Box(world, "Pillar", at, {0.6f, 2.f, 0.6f})->AddComponent<engine::NavStatic>();
        ++colliders;
    }
    // More crates asleep along the edge.
    for (int i = 0; colliders < 260; ++i) {
        SceneObject* crate =
            Box(world, "Crate", {-36.f + 1.2f * static_cast<float>(i), 0.5f, 36.f}, glm::vec3(1.f));
        crate->AddComponent<engine::RigidBody>();
        crate->AddComponent<engine::NavStatic>();
        ++colliders;
    }
    nav.Build("Bench Yard");
    for (int i = 0; i < 40; ++i) {
        SceneObject* o = world.scene().CreateObject("Customer");
        o->SetLayer(character);
        o->transform().SetPosition(spots[static_cast<size_t>(i)] + glm::vec3(0.f, 0.f, 1.5f));
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0.f, 1.f, 0.f});
        capsule->SetRadius(0.4f);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetStoppingDistance(0.5f);
        agent->SetAvoidancePriority(i % 100);
        o->AddComponent<Visitor>();
        o->AddComponent<Wanderer>(&spots);
        ++colliders;
    }
    if (colliders != 300) state.SkipWithError("the yard should hold 300 colliders");

    // Crates fall asleep, paths are planned, every buffer reaches its working size.
    for (int i = 0; i < 300; ++i)
        world.Step(0.02f);

    double bullet = 0, detour = 0, ours = 0;
    const uint64_t before = bench::Allocations();
    const uint64_t libraryBefore = g_libraryAllocations.load();
    for (auto _ : state) {
        world.Step(0.02f);
        const engine::PhysicsStepStats& p = physics.lastStep();
        const engine::NavStepStats& n = nav.lastStep();
        bullet += p.simulateSeconds;
        detour += n.tileCacheSeconds + n.crowdSeconds;
        ours += p.syncSeconds + p.writeBackSeconds + p.overlapSeconds + p.dispatchSeconds + n.syncSeconds +
                n.followSeconds;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["lib_allocs_per_frame"] =
        static_cast<double>(g_libraryAllocations.load() - libraryBefore) / frames;
    state.counters["bullet_us"] = bullet / frames * 1e6;
    state.counters["detour_us"] = detour / frames * 1e6;
    state.counters["ours_us"] = ours / frames * 1e6;
    state.counters["ours_pct_of_libs"] = 100.0 * ours / (bullet + detour);
    state.counters["trigger_pairs"] = physics.lastStep().overlaps;
    state.counters["reports_per_frame"] = static_cast<double>(Zone::reports) / (frames + 300.0);
    engine::PhysicsLayers::Reset();
}
BENCHMARK(BM_YardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Before anything allocates, so every library block is counted and freed by the same pair.
    btAlignedAllocSetCustom(&LibraryAlloc, &LibraryFree);
    dtAllocSetCustom(&HintedLibraryAlloc, &LibraryFree);
    rcAllocSetCustom(&RecastAlloc, &LibraryFree);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
