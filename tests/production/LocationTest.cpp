// Location containers and the sterilizer that empties the player's stack at every location change.
#include "ProductionFixture.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/base/Errors.h"
#include "player/PlayerCurrentLocation.h"
#include "production/GraveDiggingTimer.h"
#include "production/LocationContainerInputInteractable.h"
#include "production/LocationItemsContainer.h"
#include "production/LocationSterilizer.h"

using prodtest::ProductionTest;

namespace {

// Drives the location sterilizer, its containers and the grave digging timer inside the fixture's
// world. The sterilizer tests load a player stack, raise EnteredLocation by hand instead of
// walking anyone over a border, and then look at the stack, the stores, the effects or the object
// count. The container test lets a character collect from an input zone, and the timer test calls
// Entered and Exited directly. World time passes just where a test asks for it with Frames or
// Seconds.
class LocationTest : public ProductionTest {};

// Of the four items in the second case the two coffins reach the store and the two pieces of wood
// are destroyed. In the third case the container still belongs to the Graveyard, so nothing
// matches the Crematorium and both items are lost. An empty stack must not start an effect.
TEST_F(LocationTest, EnteringALocationEmptiesTheStackIntoItsContainerOrDestroysIt) {
    auto effect = resources.LoadTemplate<engine::ParticleEffect>("Production/Effects/StackCleared");
    const struct {
        const char* what;
        std::vector<std::string> carried;
        Location entered;
        int stored;       // coffins in the graveyard's container afterwards
        bool effectShown;
    } cases[] = {
        {"an empty stack", {}, Location::Graveyard, 0, false},
        {"wood and coffins into a coffin store", {"Wood", "Coffin", "Wood", "FlowerCoffin"}, Location::Graveyard, 2, true},
        {"a location without a container", {"Wood", "Coffin"}, Location::Crematorium, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StackPresenter* player = Stack("Player", 10, {&carried}, {1, 0, 2}, /*player=*/true);
        auto* location = player->object().AddComponent<PlayerCurrentLocation>(Location::Shop);
        StackPresenter* store = Stack("Store", 10, {&carried});
        auto* container = world.Make("Container")->AddComponent<LocationItemsContainer>();
        container->Configure(Location::Graveyard, store, &coffins);
        world.Make("Sterilizer")
            ->AddComponent<LocationSterilizer>()
            ->Configure(static_cast<PlayerStackPresenter*>(player), location, {container}, effect);
        Fill(player, c.carried);
        // Taken before the event, because the stack is empty after it. A Ref turns false once its
        // object is destroyed, so it can still be asked about lost items where a raw pointer would
        // dangle.
        std::vector<engine::Ref<Stackable>> items(player->Data().begin(), player->Data().end());
        // A puff lasts longer than the two frames a case runs, so one from an earlier case may
        // still be in the scene. The check therefore compares the difference, not the total.
        const size_t effectsBefore = world.scene().FindAllOfType<engine::ParticleEffect>().size();

        location->EnteredLocation.Raise(c.entered); // what the border's Transit raises
        // No frame runs between the event and these checks, so the sterilizer has to finish its
        // work inside Raise.
        EXPECT_EQ(player->Count(), 0);
        EXPECT_EQ(store->Count(), c.stored);
        const auto effects = world.scene().FindAllOfType<engine::ParticleEffect>();
        EXPECT_EQ(effects.size() - effectsBefore, c.effectShown ? 1u : 0u);
        if (c.effectShown) {
            // The puff has to appear where the player stands, at (1, 0, 2). Using back() relies on
            // the search listing the newest effect last.
            EXPECT_NEAR(glm::length(effects.back()->transform().position() - glm::vec3(1, 0, 2)), 0.f, 1e-4f);
        }
        Frames(1);
        int alive = 0;
        for (const auto& item : items) alive += item ? 1 : 0;
        EXPECT_EQ(alive, c.stored); // the rest is destroyed
        // The sterilizer, container and store of this case stay in the scene. They don't disturb
        // the next case, whose sterilizer gets a new PlayerCurrentLocation and a new store.
        engine::Destroy(&player->object());
        Frames(1);
    }
}

TEST_F(LocationTest, TheStackComesOffBottomFirstIntoTheFirstContainerOfTheLocationAndOnlyWhileEnabled) {
    StackPresenter* player = Stack("Player", 10, {&carried}, {1, 0, 2}, /*player=*/true);
    auto* location = player->object().AddComponent<PlayerCurrentLocation>(Location::Shop);
    std::vector<StackPresenter*> stores;
    // A call also appends the store, so the indexes used below follow the order of the calls: 0 is
    // the shop, 1 the first graveyard container, 2 the second.
    auto container = [&](const char* name, Location where) {
        stores.push_back(Stack(std::string(name) + "Store", 10, {&carried}));
        auto* c = world.Make(name)->AddComponent<LocationItemsContainer>();
        c->Configure(where, stores.back(), &coffins);
        return c;
    };
    LocationItemsContainer* shop = container("Shop", Location::Shop);
    LocationItemsContainer* first = container("Graveyard", Location::Graveyard);
    LocationItemsContainer* second = container("GraveyardToo", Location::Graveyard);
    auto* sterilizer = world.Make("Sterilizer")->AddComponent<LocationSterilizer>();
    sterilizer->Configure(static_cast<PlayerStackPresenter*>(player), location, {shop, first, second}, {});
    // Keeping both events in one list checks their order too: the nullptr must come once, after
    // the last removed item.
    std::vector<Stackable*> heard; // Removed items, nullptr for BecameEmpty
    player->Removed.Subscribe([&](Stackable* s) { heard.push_back(s); });
    player->BecameEmpty.Subscribe([&] { heard.push_back(nullptr); });

    Fill(player, {"Coffin", "Wood", "FlowerCoffin"});
    const std::vector<Stackable*> items = player->Data();
    location->EnteredLocation.Raise(Location::Graveyard);
    EXPECT_EQ(heard, (std::vector<Stackable*>{items[0], items[1], items[2], nullptr}));
    EXPECT_EQ(stores[0]->Count(), 0);
    EXPECT_EQ(stores[2]->Count(), 0) << "only the first container of the location takes them";
    EXPECT_EQ(stores[1]->Data(), (std::vector<Stackable*>{items[0], items[2]})) << "in the order carried";

    // Switched off it leaves the stack alone; on again it listens once, not twice.
    const size_t listeners = location->EnteredLocation.Count();
    sterilizer->SetEnabled(false);
    EXPECT_EQ(location->EnteredLocation.Count(), listeners - 1);
    Fill(player, {"Coffin"});
    location->EnteredLocation.Raise(Location::Shop);
    EXPECT_EQ(player->Count(), 1);
    // If switching on subscribed without switching off unsubscribing, this on, off, on would leave
    // more listeners than at the start.
    sterilizer->SetEnabled(true);
    sterilizer->SetEnabled(false);
    sterilizer->SetEnabled(true);
    EXPECT_EQ(location->EnteredLocation.Count(), listeners);
    // Drops the four entries of the first emptying. The coffin added while the sterilizer was off
    // is still carried, so the next entry removes that one item and stores it in the shop.
    heard.clear();
    location->EnteredLocation.Raise(Location::Shop);
    EXPECT_EQ(heard.size(), 2u) << "one Removed, one BecameEmpty";
    EXPECT_EQ(stores[0]->Count(), 1);
}

TEST_F(LocationTest, HundredsOfEntriesWithItemsLeaveNoPuffBehind) {
    auto effect = resources.LoadTemplate<engine::ParticleEffect>("Production/Effects/StackCleared");
    StackPresenter* player = Stack("Player", 10, {&carried}, {1, 0, 2}, /*player=*/true);
    auto* location = player->object().AddComponent<PlayerCurrentLocation>(Location::Shop);
    world.Make("Sterilizer")
        ->AddComponent<LocationSterilizer>()
        ->Configure(static_cast<PlayerStackPresenter*>(player), location, {}, effect);
    Frames(1);
    const size_t base = world.scene().ObjectCount();
    size_t peak = 0;
    for (int i = 0; i < 300; ++i) {
        Fill(player, {"Wood"});
        location->EnteredLocation.Raise(i % 2 ? Location::Crematorium : Location::Shop);
        Frames(6); // an entry every tenth of a second; a puff plays for 0.6 s
        peak = std::max(peak, world.scene().ObjectCount());
    }
    // Puffs of 0.6 s started every tenth of a second overlap about six at a time, so 8 leaves a
    // little room. A puff or item left behind at each entry would push the count towards 300.
    EXPECT_LE(peak, base + 8);
    Frames(60);
    EXPECT_EQ(world.scene().ObjectCount(), base);
}

// The list names Tombstone before Coffin, so the tombstone given[1] leaves first although a coffin
// lies above it. Among the coffins the upper one, given[2], goes before given[0].
TEST_F(LocationTest, AContainerGivesOutItsKindsInListOrderTopmostFirst) {
    StackableTypes bThenA{{StackableType::Tombstone, StackableType::Coffin}};
    StackPresenter* store = Stack("Store", 3, {&carried});
    auto* container = world.Make("Container")->AddComponent<LocationItemsContainer>();
    container->Configure(Location::Graveyard, store, &bThenA);
    EXPECT_FALSE(container->CanRemoveItem());
    EXPECT_THROW(container->RemoveItem(), engine::InvalidOperationException);

    std::vector<Stackable*> given;
    for (const char* kind : {"Coffin", "Tombstone", "Coffin", "Tombstone"}) given.push_back(Item(kind));
    // Made before Add, since given[3] is the item that doesn't fit and its raw pointer can't be
    // used afterwards.
    engine::Ref<Stackable> overflow(given[3]);
    container->Add(given); // room for three: the last is lost, not left lying about
    Frames(1);
    EXPECT_FALSE(overflow);
    ASSERT_EQ(store->Count(), 3);

    MakeZone<LocationContainerInputInteractable>({0, 0, 0}, [&](LocationContainerInputInteractable& z) {
        z.SetItemsContainer(container);
        z.SetInteractionTime(0.1f);
    });
    StackPresenter* player = Character("Player", 10, {&carried}, {0, 0, 0});
    // Three items at 0.1 s each need about 0.3 s, so the store is empty well before this ends.
    Seconds(0.5f);
    EXPECT_EQ(player->Data(), (std::vector<Stackable*>{given[1], given[2], given[0]}));
    EXPECT_FALSE(container->NextItemType().has_value());
}

TEST_F(LocationTest, AGraveDiggingTimerCountsFromEnteredAndStopsOnExited) {
    engine::SceneObject* o = world.Make("Digging");
    auto* digging = o->AddComponent<GraveDiggingTimer>();
    digging->Configure(nullptr, -1.f);
    EXPECT_EQ(digging->InteracionTime(), 0.f); // never below zero
    digging->Configure(nullptr, 0.5f);
    int completed = 0, stopped = 0;
    digging->Timer().Completed.Subscribe([&] { ++completed; });
    digging->Timer().Stopped.Subscribe([&] { ++stopped; });
    digging->Entered();
    Seconds(0.3f);
    digging->Exited();
    // Only 0.2 s of the countdown was left at the exit. Waiting 0.5 s shows that it was really
    // stopped and doesn't complete later.
    Seconds(0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(stopped, 1);
    digging->Entered();
    // Slightly more than the 0.5 s set above, so that frame steps can't leave the countdown just
    // short of its end.
    Seconds(0.52f);
    EXPECT_EQ(completed, 1);
}

} // namespace
