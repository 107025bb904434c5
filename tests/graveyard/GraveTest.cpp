// One grave: its opening, its mark and zones, burying, and what the earth heap plays.
#include "GraveyardFixture.h"

using gravetest::GraveRig;
using gravetest::GraveyardTest;

namespace {

// Has no set-up of its own, because the tests need different numbers of graves and different
// parents.
class Graves : public GraveyardTest {};

TEST_F(Graves, OpensTwoSecondsAfterItStartsAndSaysSoOnce) {
    MakeGraveyard(2);
    int opened = 0;
    // Subscribed before the first frame, ahead of the opening it has to count.
    graves[0].grave->BecameEmpty.Subscribe([&](Grave&) { ++opened; });
    Frames(1);
    // Dug turns true when the opening starts, while BecameEmpty waits until the earth is out, two
    // seconds later.
    EXPECT_TRUE(graves[0].grave->Dug());
    EXPECT_TRUE(graves[0].zones->activeSelf());
    EXPECT_TRUE(graves[0].earth->IsTriggerSet("isDigUp"));
    EXPECT_FLOAT_EQ(graves[0].earth->speed(), 2.5f); // a 5 s heap in 2 s
    Seconds(1.9f);
    // One frame and 1.9 s have passed, just short of two seconds; the next 0.2 s crosses that
    // mark.
    EXPECT_EQ(opened, 0);
    Seconds(0.2f);
    EXPECT_EQ(opened, 1);
    // Both graves report to the same progress, so it reads 2 although `opened` follows one of
    // them.
    EXPECT_EQ(dug.CurrentProgress(), 2);
    EXPECT_TRUE(container->HasEmptyGrave());
    EXPECT_EQ(&container->TakeEmptyGrave(), graves[0].grave);
    // Long enough for a repeated opening to show, if the grave went round again.
    Seconds(5.f);
    EXPECT_EQ(opened, 1);
}

TEST_F(Graves, TheEarthLastsExactlyTheTimeAsked) {
    struct Case {
        float time;
        float speed;
    };
    // The speed is the heap's five seconds divided by the time asked: 5 / 4 = 1.25, and 5 / 10 =
    // 0.5 for a slower heap.
    for (const Case c : {Case{4.f, 1.25f}, Case{2.f, 2.5f}, Case{5.f, 1.f}, Case{10.f, 0.5f}}) {
        SCOPED_TRACE(c.time);
        engine::SceneObject* o = world.Make("Earth");
        auto* animator = o->AddComponent<engine::Animator>();
        auto* earth = o->AddComponent<GraveEarth>();
        earth->Configure(animator);
        earth->DigIn(c.time);
        EXPECT_FLOAT_EQ(animator->speed(), c.speed);
        EXPECT_TRUE(animator->IsTriggerSet("isBuring"));
        // Digging up sets a different trigger from digging in, on the same animator.
        earth->DigUp(c.time);
        EXPECT_TRUE(animator->IsTriggerSet("isDigUp"));
    }
}

TEST_F(Graves, ACoffinShowsTheMarkAndBuryingHidesItAndTheZones) {
    GraveRig r = MakeGrave({0, 0, 0});
    Seconds(2.1f);
    // An open grave without a coffin shows no mark, because there is nothing to bury yet.
    EXPECT_FALSE(r.mark->activeSelf());
    Store(r.coffins, Item("Coffin"));
    Frames(1);
    EXPECT_TRUE(r.mark->activeSelf());
    EXPECT_TRUE(r.grave->CanInteract());
    int updated = 0;
    r.grave->Updated.Subscribe([&](Grave&) { ++updated; });
    // The grave closes, hides its mark and zones and refuses a second digger within this call.
    // Updated comes at the end, four seconds later.
    r.grave->StartInteraction(4.f);
    EXPECT_FALSE(r.grave->Dug());
    EXPECT_FALSE(r.mark->activeSelf());
    EXPECT_FALSE(r.zones->activeSelf());
    EXPECT_FLOAT_EQ(r.earth->speed(), 1.25f);
    EXPECT_FALSE(r.grave->CanInteract());
    Seconds(3.9f);
    EXPECT_EQ(updated, 0);
    Seconds(0.2f);
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(r.grave->Buried());
}

TEST_F(Graves, AnEmptyOrClosedGraveCannotBeBuried) {
    GraveRig r = MakeGrave({0, 0, 0});
    Seconds(2.1f);
    // The call is refused without an error: the grave stays open and no burying starts.
    r.grave->StartInteraction(1.f); // no coffin yet
    EXPECT_TRUE(r.grave->Dug());
    EXPECT_FALSE(r.grave->Interacting());
}

TEST_F(Graves, NoneIsEmptyWhileReservedAndTakingOneWithoutAnyFails) {
    MakeGraveyard(1);
    Seconds(2.1f);
    engine::SceneObject* customer = world.Make("Customer");
    // The grave is open and has no coffin, so the reservation alone keeps it from counting as
    // empty.
    graves[0].grave->Lock(customer);
    EXPECT_FALSE(container->HasEmptyGrave());
    // Callers have to ask HasEmptyGrave first, since taking one when there is none throws instead
    // of returning null.
    EXPECT_THROW(container->TakeEmptyGrave(), engine::InvalidOperationException);
    // A customer destroyed mid-visit no longer holds it.
    engine::Destroy(customer);
    // Gives the destruction a frame to take effect before the reservation is looked at again.
    Frames(1);
    EXPECT_TRUE(container->HasEmptyGrave());
}

TEST_F(Graves, TheContainerTakesTheGravesSwitchedOnBelowItInOrder) {
    engine::SceneObject* o = world.Make("Graveyard");
    o->HoldActivation();
    GraveRig first = MakeGrave({0, 0, 0}, o);
    GraveRig off = MakeGrave({3, 0, 0}, o);
    off.grave->object().SetActive(false);
    engine::SceneObject* folder = world.Make("Folder", o);
    folder->SetActive(false);
    MakeGrave({6, 0, 0}, folder); // switched on itself, but below a folder that is off
    GraveRig last = MakeGrave({9, 0, 0}, o);
    // Added after the graves, under held activation, so the container starts when its children are
    // already in place. Of the four graves below it, two are active through their whole chain of
    // parents.
    container = o->AddComponent<GravesContainer>();
    container->Configure({nullptr, &dug, &references(), nullptr, nullptr, nullptr});
    o->ReleaseActivation();
    ASSERT_EQ(container->Graves().size(), 2u);
    EXPECT_EQ(container->Graves()[0].Get(), first.grave);
    EXPECT_EQ(container->Graves()[1].Get(), last.grave);
}

// Every grave of none is buried, but there is nothing to clear: the urn stays where it is.
TEST_F(Graves, AGraveyardWithoutGravesSpendsNoUrn) {
    // The container, lever and urn storage are built as usual, with an empty list of graves.
    MakeGraveyard(0);
    int cleared = 0;
    container->Cleared.Subscribe([&] { ++cleared; });
    Store(urnStorage, RevivingUrn());
    Frames(1);
    container->TryClear();
    // Longer than the second after which a clearing takes its urn, so a spent urn would be missing
    // by now.
    Seconds(1.5f);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(urnStorage->Count(), 1);
    EXPECT_FALSE(graveyard->LeverEffects());
}

} // namespace
