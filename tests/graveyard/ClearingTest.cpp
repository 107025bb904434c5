// The graveyard button: when it clears, what a clearing consumes and raises, and the graves after it.
#include "GraveyardFixture.h"

#include "core/UnlockedEventSource.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/GraveList.h"
#include "player/PlayerInteraction.h"

using gravetest::FakeRevived;
using gravetest::GraveRig;
using gravetest::GraveyardTest;

namespace {

// Carries nothing of its own: it joins a component with the event source, so that a test can raise
// Unlocked by hand without building a real zone.
struct FakeZoneContent : engine::Component, UnlockedEventSource {};

// Starts from three graves that are already buried, so the container is ready to clear as soon as
// an urn is there. The counters begin after that set-up.
class Clearing : public GraveyardTest {
protected:
    void SetUp() override {
        MakeGraveyard(3);
        // The graves take two seconds to open. Burying any earlier would fail, since a closed
        // grave cannot take part in a burying.
        Seconds(2.1f);
        for (GraveRig& r : graves) Bury(r);
        // Subscribing after the burials keeps the set-up's own openings out of the counts, so the
        // tests can expect exact numbers.
        container->Cleared.Subscribe([this] { ++cleared; });
        container->BecameEmpty.Subscribe([this](Grave&) { ++opened; });
        container->Reopened.Subscribe([this](Grave&) { ++freed; });
    }
    // The player on a button at the far end of the row.
    void StandOnButton() {
        // The button sits at z = 10, clear of the graves, which lie at x = 0, 3 and 6 on z = 0.
        // Activation is held until Configure has run, so the pad starts with its container known.
        engine::SceneObject* b = world.Make("Button");
        b->transform().SetPosition({0, 0, 10});
        b->HoldActivation();
        b->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(2.f));
        b->AddComponent<ButtonUpdateGraveyard>()->Configure(container);
        b->ReleaseActivation();
        engine::SceneObject* p = world.Make("Player");
        p->transform().SetPosition({50, 0, 50});
        p->HoldActivation();
        auto* collider = p->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.4f);
        auto* body = p->AddComponent<engine::RigidBody>();
        body->SetKinematic(true);
        p->AddComponent<PlayerInteraction>()->Configure(collider, body);
        p->ReleaseActivation();
        // The player spends one frame away from the pad and is then moved onto it, so the contact
        // begins after both objects are running.
        Frames(1);
        p->transform().SetPosition({0, 0, 10});
    }
    int cleared = 0;
    int opened = 0; // first openings after the set-up
    int freed = 0;  // opened again by a clearing
};

TEST_F(Clearing, TheButtonWaitsForAnUrnThenClearsEveryGraveWithOne) {
    // The lever effects depend on the graves being buried, not on the urn: they are on here while
    // the storage is still empty.
    EXPECT_TRUE(graveyard->LeverEffects());
    std::vector<IntentionType> icons;
    graveyard->IntentionUpdated.Subscribe([&](IntentionType t) { icons.push_back(t); });
    StandOnButton();
    Seconds(1.f);
    EXPECT_EQ(cleared, 0);
    // Two urns, so that a second clearing would have something to spend. One must remain at the
    // end although the player stays on the pad.
    Store(urnStorage, RevivingUrn());
    Store(urnStorage, RevivingUrn());
    Frames(2);
    // Cleared is raised when the display goes up, about a second before an urn leaves the storage
    // and the graves change.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(lever->GetBool("isClear"));
    EXPECT_TRUE(urnDisplay->GetBool("isUp"));
    EXPECT_FALSE(graveyard->LeverEffects());
    EXPECT_EQ(icons, std::vector<IntentionType>{IntentionType::NullIntention});
    Seconds(1.1f);
    EXPECT_FALSE(lever->GetBool("isClear"));
    EXPECT_FALSE(urnDisplay->GetBool("isUp"));
    EXPECT_EQ(urnStorage->Count(), 1);
    EXPECT_EQ(smoke->playCount(), 1);
    // The half-second climb plus 0.2 s of margin, after which the graves must be open again.
    Seconds(FakeRevived::kClimb + 0.2f);
    // One urn raises a character from each of the three graves.
    EXPECT_EQ(FakeRevived::revived, 3);
    EXPECT_EQ(cleared, 1); // the player still on the button, one urn left
    EXPECT_EQ(urnStorage->Count(), 1);
    for (const GraveRig& r : graves) {
        EXPECT_TRUE(r.grave->Dug());
        EXPECT_FALSE(r.grave->HasCoffin());
        EXPECT_EQ(r.stones->Count(), 0);
        EXPECT_FALSE(r.mark->activeSelf());
        EXPECT_TRUE(r.zones->activeSelf());
    }
    // Opened again for the next customers, but only first openings count as dug.
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(opened, 0); // a clearing is no first opening
    // The progress stays at the three first openings. Counting the clearing as well would give 6.
    EXPECT_EQ(dug.CurrentProgress(), 3);
    EXPECT_TRUE(container->HasEmptyGrave());
    EXPECT_EQ(&container->TakeEmptyGrave(), graves[0].grave);
}

TEST_F(Clearing, NothingHappensWhileAnyGraveIsNotBuried) {
    // Built without a parent, so the container does not find it below itself and must be given it
    // through Add.
    GraveRig extra = MakeGrave({20, 0, 0});
    container->Add(extra.grave);
    EXPECT_FALSE(graveyard->LeverEffects());
    Store(urnStorage, RevivingUrn());
    // Long enough for the extra grave to open. With an urn stored, the unburied grave is what
    // holds TryClear back.
    Seconds(2.1f);
    container->TryClear();
    EXPECT_EQ(cleared, 0);
    Bury(extra);
    EXPECT_TRUE(graveyard->LeverEffects());
}

TEST_F(Clearing, TheObstacleIsOffWhileTheCharacterClimbsAndOnAFrameBeforeTheGraveOpens) {
    Store(urnStorage, RevivingUrn());
    container->TryClear();
    GraveRig& r = graves[0];
    // Frame numbers of the two events, with -1 for not seen yet. The loop ends at the opening, or
    // after 200 frames if it does not come.
    int obstacleOn = -1, opened = -1;
    for (int frame = 0; frame < 200 && opened < 0; ++frame) {
        Frames(1);
        // The check on revived skips frames before a climb has begun, when an enabled obstacle
        // says nothing about the order under test.
        if (obstacleOn < 0 && r.grave->Clearing() && FakeRevived::revived > 0 && r.obstacle->enabled()) obstacleOn = frame;
        if (r.grave->Dug()) opened = frame;
    }
    EXPECT_EQ(FakeRevived::obstacleOnWhileClimbing, 0);
    ASSERT_GE(obstacleOn, 0);
    // If the obstacle is first seen on at frame 90, the grave must open at frame 91: one whole
    // frame lies between them for navigation to take in the obstacle.
    EXPECT_EQ(opened, obstacleOn + 1);
    // The character rose below the revive point, standing on it.
    engine::SceneObject* risen = r.revive->Revived();
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->parent(), &r.revive->object());
    // The template is authored at z = 5, so this distance holds only if the character is placed on
    // the revive point and the template's own offset is dropped.
    EXPECT_LT(glm::distance(risen->transform().position(), r.revive->transform().position()), 1e-4f);
}

TEST_F(Clearing, AnUrnCarriedOffWhileTheDisplayRisesClearsNothing) {
    Store(urnStorage, RevivingUrn());
    container->TryClear();
    // Halfway through the second in which the display rises, so the urn is still in the storage
    // and can be taken away.
    Seconds(0.5f);
    urnStorage->RemoveFromStack(StackableType::Urn);
    // Covers the rest of that second and a whole climb, so a clearing that went ahead regardless
    // would show up in the counts.
    Seconds(2.f);
    EXPECT_EQ(FakeRevived::revived, 0);
    for (const GraveRig& r : graves) EXPECT_TRUE(r.grave->Buried());
    EXPECT_TRUE(graveyard->LeverEffects());
}

TEST_F(Clearing, AReservationStillHeldIsReleasedByTheClearing) {
    engine::SceneObject* customer = world.Make("Customer");
    graves[1].grave->Lock(customer);
    Store(urnStorage, RevivingUrn());
    container->TryClear();
    // One second for the display, 0.5 s for the climb and 0.2 s of margin: 1.7 s in all.
    Seconds(1.f + FakeRevived::kClimb + 0.2f);
    EXPECT_FALSE(graves[1].grave->IsLocked());
}

TEST_F(Clearing, ABoughtGraveJoinsASecondAfterItsUnlockAndIsSavedOnce) {
    auto* content = world.Make("Content")->AddComponent<FakeZoneContent>();
    ListProgress bought;
    bought.SetSaveKey("Graves");
    engine::SceneObject* o = world.Make("GraveList");
    o->HoldActivation();
    auto* list = o->AddComponent<GraveList>();
    // The list needs its unlock source and its container before it starts, hence the held
    // activation.
    list->SetUnlockReference(content);
    list->Configure(&bought, container, &references());
    o->ReleaseActivation();
    GraveRig extra = MakeGrave({20, 0, 0});
    content->Unlocked.Raise(extra.grave, false, "zone-grave-4");
    // At 0.9 s the grave has not joined; the next 0.2 s makes 1.1 s, past the one-second delay.
    // Being unburied, it then turns the lever effects off.
    Seconds(0.9f);
    EXPECT_EQ(container->Graves().size(), 3u);
    EXPECT_TRUE(graveyard->LeverEffects());
    Seconds(0.2f);
    EXPECT_EQ(container->Graves().size(), 4u);
    EXPECT_FALSE(graveyard->LeverEffects());
    // The same grave and id with the flag reversed: the id must still be in the saved list once.
    content->Unlocked.Raise(extra.grave, true, "zone-grave-4");
    EXPECT_EQ(bought.Data(), std::vector<std::string>{"zone-grave-4"});
    // The same grave reported again joins once: a grave listed twice would be cleared twice.
    Seconds(1.1f);
    EXPECT_EQ(container->Graves().size(), 4u);
}

} // namespace
