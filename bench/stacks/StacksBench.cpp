// Cost of a frame with 100 stacks of 20 items (in flight, then settled) and 20 zones counting down
// with a character inside. Reports heap allocations per frame (goal: zero while items fly and once
// they have settled) and the time per frame.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"


#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/world/World.h"
#include "stacks/StackHolder.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackPresenterTrigger.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"



namespace {

// Accepts whatever presenter the trigger reports and does nothing when asked to act, so the zone's
// cost in the benchmark is its trigger and countdown work, with no game action mixed in.
class CountingZone : public TimerStackInteractableZone {
protected:
    bool CanInteract(StackPresenter*) override { return true; }
    void InteractAction(StackPresenter*) override {}
};

// Builds the whole scene in its constructor, so every object exists before Measure takes its first
// allocation reading.
struct Scene100 {
    engine::World world;
    StackableTypes wood{{StackableType::Wood}};

    explicit Scene100(float flight) {
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
        // Room is reserved up front because growth during the run would count as frame
        // allocations. 100 stacks of 20 give 2,000 items, so 8000 leaves four tweens for each.
        world.tweens().Reserve(8000);
        for (int s = 0; s < 100; ++s) {
            engine::SceneObject* o = world.scene().CreateObject("Stack");
            // Lays the stacks out ten to a row, 3 units apart. Stack 37 has remainder 7 and
            // quotient 3, so it stands at x = 21, z = 9.
            o->transform().SetPosition({static_cast<float>(s % 10) * 3.f, 0.f, static_cast<float>(s / 10) * 3.f});
            // Activation is held until the holder and presenter are attached and configured;
            // otherwise they could start up half set.
            o->HoldActivation();
            auto* view = o->AddComponent<StackHolder>();
            view->SetAnimationDuration(flight);
            auto* stack = o->AddComponent<StackPresenter>();
            stack->Configure(view, 20, {&wood});
            o->ReleaseActivation();
            // The count matches the 20 given to Configure above, so change both together. Items
            // are added after the release, when the stack is already active.
            for (int i = 0; i < 20; ++i) stack->AddToStack(world.scene().CreateObject("Wood")->AddComponent<Wood>());
        }
        for (int z = 0; z < 20; ++z) {
            // The zones form a row at z = -20, clear of the stack grid, which begins at z = 0.
            // Boxes 2 wide at 5 unit steps do not overlap: the second spans x = 4 to 6, the third
            // 9 to 11.
            const glm::vec3 at{static_cast<float>(z) * 5.f, 0.f, -20.f};
            engine::SceneObject* zone = world.scene().CreateObject("Zone");
            zone->transform().SetPosition(at);
            zone->HoldActivation();
            zone->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(2.f));
            auto* trigger = zone->AddComponent<StackPresenterTrigger>();
            auto* timed = zone->AddComponent<CountingZone>();
            timed->SetTrigger(trigger);
            timed->SetInteractionTime(1000.f); // counting down the whole time
            zone->ReleaseActivation();

            // The walker stands at the centre of its zone, so its 0.3 radius sphere lies fully
            // inside the box from the first physics step.
            engine::SceneObject* walker = world.scene().CreateObject("Walker");
            walker->transform().SetPosition(at);
            walker->HoldActivation();
            auto* view = walker->AddComponent<StackHolder>();
            walker->AddComponent<StackPresenter>()->Configure(view, 5, {&wood});
            walker->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            // A kinematic body is not moved by gravity or contacts, so the walker stays in the
            // zone for the whole run.
            walker->AddComponent<engine::RigidBody>()->SetKinematic(true);
            walker->ReleaseActivation();
        }
        // Five steps pass about 0.083 seconds, letting the triggers notice their walkers before
        // anything is measured. A 0.25 second flight is still under way afterwards.
        for (int i = 0; i < 5; ++i) world.Step(1.f / 60.f);
    }
    ~Scene100() { engine::PhysicsLayers::Reset(); }
};

void Measure(benchmark::State& state, float flight, float settle) {
    Scene100 scene(flight);
    // With settle at 0 no step runs. With 1 second about 60 steps run, well past the 15 or so that
    // a 0.25 second flight needs.
    for (float t = 0; t < settle; t += 1.f / 60.f) scene.world.Step(1.f / 60.f);
    // Read after building and settling, so the allocations of the set-up stay out of the result.
    const uint64_t before = bench::Allocations();
    for (auto _ : state) scene.world.Step(1.f / 60.f);
    // An average over the timed frames: 30 allocations in 600 frames show as 0.05, so even a rare
    // allocation keeps the figure above zero.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    // Taken once after the last frame. It shows whether the run really measured moving or settled
    // items.
    state.counters["tweens"] = static_cast<double>(scene.world.tweens().ActiveCount());
}

// 2,000 items still flying (a flight longer than the run).
void BM_ItemsInFlight(benchmark::State& state) { Measure(state, 1e6f, 0.f); }
// The same items after they have landed.
void BM_ItemsSettled(benchmark::State& state) { Measure(state, 0.25f, 1.f); }

BENCHMARK(BM_ItemsInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsSettled)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
