// The urn storage across restarts (a killed game included) and the crematorium's fire.
#include "GraveyardFixture.h"

#include <chrono>
#include <functional>

#include "graveyard/AnimationCrematory.h"
#include "graveyard/UrnContainer.h"
#include "platform/store/SqliteStore.h"
#include "platform/testing/KillWhenReady.h"

using gravetest::GraveyardTest;

namespace {

// Runs an urn storage through restarts, then checks how long a crematorium's fire burns. A restart
// is played by a fresh counter and a fresh stack built over the key-value store that is current at
// that moment, so whatever the second storage knows came through that store. MakeStorage loads the
// counter before the container is activated, and Arrive finishes the urns' flights before the
// tests count them. The kill test swaps in a database file for the current store and has to put
// the world's own store back.
class Storage : public GraveyardTest {
protected:
    // A storage whose saved counter is loaded from the current store, as at a start of the game.
    StackPresenter* MakeStorage(IntProgress& counter, int preloaded = 0, int capacity = 1000) {
        // The key comes first, since Load reads the saved count under it.
        counter.SetSaveKey("Urns");
        counter.Load();
        StackPresenter* stack = Stack("Urns", capacity, {&urns}, {0, 0, 40});
        // Preloaded urns go in before the container exists, so it finds a stack that is already
        // filled when it activates.
        for (int i = 0; i < preloaded; ++i) Store(stack, Item("Urn"));
        engine::SceneObject* o = world.Make("UrnStorage");
        // Activation is held until Configure has handed over the stack, the counter and the
        // template.
        o->HoldActivation();
        o->AddComponent<UrnContainer>()->Configure(stack, &counter, resources.LoadTemplate<Urn>("Items/Urn"));
        o->ReleaseActivation();
        return stack;
    }
    void Arrive(StackPresenter* stack) {
        for (Stackable* s : stack->Data()) engine::Tweens::CompleteAll(s->transform());
        Frames(1);
    }
};

TEST_F(Storage, TheMostUrnsEverStoredAreMadeAgainAtTheNextStart) {
    IntProgress first;
    StackPresenter* before = MakeStorage(first);
    for (int i = 0; i < 3; ++i) Store(before, Item("Urn"));
    Frames(1);
    // Two urns remain in the stack, but the counter keeps the peak of 3, and the next start makes
    // 3.
    before->RemoveFromStack(StackableType::Urn);
    EXPECT_EQ(first.CurrentProgress(), 3);

    IntProgress restarted;
    StackPresenter* after = MakeStorage(restarted);
    Arrive(after);
    EXPECT_EQ(after->Count(), 3);
    EXPECT_EQ(restarted.CurrentProgress(), 3);
}

TEST_F(Storage, AStorageThatStartsWithUrnsMakesNone) {
    world.store().SetInt("Urns", 5);
    IntProgress counter;
    StackPresenter* stack = MakeStorage(counter, 1);
    Arrive(stack);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(counter.CurrentProgress(), 5);
}

// An empty storage at a start: the saved count of urns, as many as it holds (a smaller storage
// than the one they were counted in must not fail the start), and the counter itself untouched.
TEST_F(Storage, AnEmptyStorageMakesTheSavedUrnsAsFarAsItHoldsThem) {
    struct Case {
        int32_t saved;
        int capacity;
        int made;
    };
    // With 5 saved and room for 3, three urns are made while the counter and the store both stay
    // at 5.
    for (const Case c : {Case{0, 10, 0}, Case{4, 10, 4}, Case{5, 3, 3}}) {
        SCOPED_TRACE(c.saved);
        world.store().SetInt("Urns", c.saved);
        IntProgress counter;
        StackPresenter* stack = MakeStorage(counter, 0, c.capacity);
        Arrive(stack);
        EXPECT_EQ(stack->Count(), c.made);
        EXPECT_EQ(counter.CurrentProgress(), c.saved);
        // The default of -1 tells a missing key from a saved 0.
        EXPECT_EQ(world.store().GetInt("Urns", -1), c.saved);
    }
}

TEST_F(Storage, TheCounterAndTheStorageAgreeAfterTheGameIsKilled) {
    const std::string path = (scratch / "save.sqlite").string();
    const engine::testing::KilledChild run = engine::testing::KillWhenReady(
        [&](const std::function<void()>& ready) {
            engine::SqliteStore save(path);
            engine::KeyValueStore::SetCurrent(&save);
            IntProgress counter;
            StackPresenter* stack = MakeStorage(counter);
            for (;;) {
                // A fresh urn arrives every frame, and each frame commits.
                if (!stack->IsFull()) Store(stack, Item("Urn"));
                world.Step(1e-4f);
                // Checked after the step, so the frame that counted the second urn is complete
                // before readiness is reported; the loop itself never ends.
                if (counter.CurrentProgress() >= 2) ready();
            }
        },
        std::chrono::milliseconds(200));
    ASSERT_TRUE(run.ready) << "the child never stored an urn";
    ASSERT_TRUE(run.killed);

    engine::SqliteStore save(path);
    engine::KeyValueStore::SetCurrent(&save);
    IntProgress counter;
    StackPresenter* stack = MakeStorage(counter);
    Arrive(stack);
    EXPECT_GE(counter.CurrentProgress(), 2);
    // The child stops adding at a full stack, so the capacity of 1000 cannot make these two
    // differ.
    EXPECT_EQ(stack->Count(), counter.CurrentProgress());
    // The local store dies with this test, so the current pointer must not be left on it.
    engine::KeyValueStore::SetCurrent(&world.store());
}

TEST_F(Storage, TheFirstCoffinsSecondPutsTheFireOut) {
    StackPresenter* belt = Stack("Crematorium", 10, {&coffins});
    engine::SceneObject* o = world.Make("Crematorium");
    o->HoldActivation();
    auto* animator = o->AddComponent<engine::Animator>();
    auto* smoke = world.Make("Smoke", o)->AddComponent<engine::ParticleEffect>();
    auto* fire = world.Make("Fire", o)->AddComponent<engine::ParticleEffect>();
    o->AddComponent<AnimationCrematory>()->Configure(belt, smoke, fire);
    o->ReleaseActivation();
    Frames(1);
    belt->SetInputType.Raise();
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_TRUE(animator->GetBool(AnimationCrematory::_input));
    Seconds(0.5f);
    // Raised 0.5 s into the burn: were the second restarted here, the fire would last until 1.5 s.
    belt->SetInputType.Raise();
    Seconds(0.45f);
    EXPECT_TRUE(fire->isPlaying());
    // The checks fall at 0.95 s, still burning, and 1.05 s, out.
    Seconds(0.1f);
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(animator->GetBool(AnimationCrematory::_input));
}

} // namespace
