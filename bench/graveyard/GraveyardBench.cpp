// The real level, headless, with the graveyard busy: every grave buried and a clearing spending a
// townsman's urn, creatures waiting in the graveyard queue and a human in the crematory queue, then
// the risen walking out among their bills while a creature stands at a reopened grave. Two windows
// of steady play are measured, between the moments that make or start things (the clearing, the
// risen made, shown and setting off, their bills thrown, a grave taken): the goal is no heap
// allocation in either.
//
//   clearing:  coffins rising and opening in the pits, the earth heaps growing, queues waiting
//   visits:    the risen walking out, bills lying, a customer at its grave, the player walking

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../../tests/graveyard/ServedCustomer.h"
#include "AllocationCounter.h"
#include "BootedGame.h"
#include "app/Game.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "customers/RevivedCustomer.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Stopwatch.h"
#include "platform/tween/Tweens.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A place for a debugger to stop at when a window starts (break here, then on operator new).
[[gnu::noinline]] void WindowStarts() { asm volatile(""); }

struct Window {
    double allocsPerFrame = 0;
    double stepUs = 0;
};

class Scenario {
public:
    explicit Scenario(app::Game& game) : _game(game) {}

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    Window Measure(int frames) {
        double whole = 0;
        WindowStarts();
        const uint64_t before = bench::Allocations();
        for (int i = 0; i < frames; ++i) {
            engine::Stopwatch watch;
            Frame();
            whole += watch.Lap();
        }
        return {static_cast<double>(bench::Allocations() - before) / frames, whole / frames * 1e6};
    }
    Stackable* Item(const char* name, glm::vec3 at) {
        auto* s = engine::Instantiate(_game.resources().LoadTemplate<Stackable>(name), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        return s;
    }
    void Put(StackPresenter* stack, Stackable* item) {
        stack->AddToStack(item);
        engine::Tweens::CompleteAll(item->transform());
    }
    template <class State> Customer* Served(const char* kind, glm::vec3 at, std::initializer_list<const char*> items,
                                            CharacterReferences* references) {
        Customer* c = gravetest::ServedCustomer(_game.resources(), references, kind, at, items, [this] { Frame(); });
        c->Transit(c->object().GetComponentInChildren<State>());
        return c;
    }

private:
    // The player walks up and down the graveyard's east side meanwhile.
    void Frame() {
        engine::Input& input = _game.input();
        const bool out = (_frame / 120) % 2 == 0;
        input.FeedKey(engine::Key::W, out);
        input.FeedKey(engine::Key::S, !out);
        ++_frame;
        _game.Step(kFrame);
    }
    app::Game& _game;
    int _frame = 0;
};

void BusyGraveyard(benchmark::State& state) {
    engine::MemoryStore store;
    const app::GameSettings settings = bench::ProjectSettings();
    app::Game game(settings, store);
    if (!bench::Boot(game, state)) return;
    Scenario play(game);
    play.Run(240); // boot, load, the graves open
    engine::SceneObject* references_ = game.scene().Find("Shop/CharacterReferences");
    auto* references = references_ ? references_->GetComponent<CharacterReferences>() : nullptr;
    GravesContainer* graves = references ? references->GravesContainer() : nullptr;
    if (!graves || !references->UrnStack() || graves->Graves().empty()) {
        state.SkipWithError("the level has no graveyard");
        return;
    }
    // The player stands in the graveyard, out of everybody's way.
    engine::SceneObject* player = game.scene().Find("Player");
    player->transform().SetPosition({33.5f, 0.02f, -2.f});

    // Every grave buried, an urn stored.
    for (const auto& g : graves->Graves()) {
        auto* coffins = g->object().Find("CoffinStack")->GetComponent<StackPresenter>();
        auto* stones = g->object().Find("StoneStack")->GetComponent<StackPresenter>();
        play.Put(coffins, play.Item("Items/Coffin", g->transform().position()));
        play.Put(stones, play.Item("Items/Tombstone", g->transform().position()));
        g->StartInteraction(0.1f);
    }
    play.Put(references->UrnStack(), play.Item("Items/HumanUrn", {-27.5f, 0.f, 2.f}));
    // Creatures bound for the graves, carrying a bouquet no grave takes: each head stands at its
    // grave for good. A human waits in the crematory queue.
    const glm::vec3 gate{17.f, 0.f, -4.5f};
    for (int i = 0; i < 3; ++i)
        play.Served<JoinGraveyardQueue>("Customers/CreatureCustomer", gate + glm::vec3(static_cast<float>(i), 0.f, 0.f),
                                        {"Items/Bouquet"}, references);
    play.Served<JoinCrematoryQueue>("Customers/HumanCustomer", {-18.f, 0.f, -2.f}, {"Items/Coffin"}, references);
    play.Run(240); // to their slots; warm every buffer once

    for (auto _ : state) {
        // A townsman's urn: 1 s for the display, then each risen is made; its coffin rises (2 s),
        // opens (1 s), it shows (1 s), revives and sets off a second later, throwing its bills
        // from a second after that; the graves reopen as it sets off and the head creature walks
        // to the first of them.
        graves->TryClear();
        play.Run(78);                               // 1.3 s: the risen made, their coffins rising
        const Window clearing = play.Measure(96);   // to 2.9 s, before the coffins open
        play.Run(726);                              // to 15 s: set off, bills thrown, a grave taken
        const Window visits = play.Measure(180);    // to 18 s, the risen still on their way out
        state.counters["clearing_allocs_per_frame"] = clearing.allocsPerFrame;
        state.counters["clearing_step_us"] = clearing.stepUs;
        state.counters["visits_allocs_per_frame"] = visits.allocsPerFrame;
        state.counters["visits_step_us"] = visits.stepUs;
        int atGraves = 0;
        for (const auto& g : graves->Graves()) atGraves += g->IsLocked() ? 1 : 0;
        state.counters["customers_at_graves"] = atGraves;
        state.counters["risen_walking"] = static_cast<double>(engine::Scene::FindAll<RevivedCustomer>().size());
        state.counters["bills_lying"] = static_cast<double>(engine::Scene::FindAll<DroppableDollar>().size());
    }
    game.world().Shutdown();
}

BENCHMARK(BusyGraveyard)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
