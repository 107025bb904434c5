// The gravedigger: which grave it takes, how long it waits for the work, what it frees, and the
// transition into the job.
#include "AssistantFixture.h"

#include "assistants/DigGravesState.h"

namespace {

class Gravedigging : public AssistantTest {
protected:
    // The coffin goods slot and the fixed rig settings are the same for every digger here, so the
    // tests differ in position and graves alone.
    Rig Digger(glm::vec3 at) { return MakeAssistant(at, 4, {"Player/Goods"}, true); }
    double Now() { return world->clock().time(); }
    // One open grave ahead of the diggers, a coffin laid in it.
    Grave* CoffinedGrave() {
        // The grave lies 10 units ahead of a digger at z = -4, so the walk takes time and a test
        // can act on the grave between reservation and arrival.
        Grave* grave = Graves({{0.f, 0.f, 6.f}})[0];
        world->Step();
        PutCoffin(grave);
        return grave;
    }
};

// Each digger's expected grave is also the nearer one: from x = -2 the graves at x = -4 and 4 lie
// 2 and 6 to the side, both 10 ahead, and the second digger mirrors this.
TEST_F(Gravedigging, TwoDiggersTakeDifferentGravesAndBuryBoth) {
    std::vector<Grave*> graves = Graves({{-4.f, 0.f, 6.f}, {4.f, 0.f, 6.f}});
    world->Step();
    for (Grave* g : graves) PutCoffin(g);
    Rig a = Digger({-2.f, 0.f, -4.f});
    Rig b = Digger({2.f, 0.f, -4.f});
    auto* first = AddState<DigGravesState>(a);
    auto* second = AddState<DigGravesState>(b);
    Start(a, first);
    Start(b, second);
    ASSERT_TRUE(RunUntil([&] { return first->ReservedGrave() && second->ReservedGrave(); }, 2.f));
    EXPECT_EQ(first->ReservedGrave(), graves[0]);
    EXPECT_EQ(second->ReservedGrave(), graves[1]);
    ASSERT_TRUE(RunUntil([&] { return graves[0]->Buried() && graves[1]->Buried(); }, 20.f));
    // The lock may outlast the burial a little, so its release gets a wait of its own instead of
    // being checked at once.
    EXPECT_TRUE(RunUntil([&] { return !graves[0]->IsLocked() && !graves[1]->IsLocked(); }, 2.f));
    EXPECT_FALSE(a.collider->enabled());
}

TEST_F(Gravedigging, AGraveWhoseWorkDoesNotStartIsReleasedHalfASecondAfterArrival) {
    Grave* grave = CoffinedGrave();
    Rig r = Digger({0.f, 0.f, -4.f});
    auto* job = AddState<DigGravesState>(r);
    Start(r, job);
    ASSERT_EQ(job->ReservedGrave(), grave);
    grave->StartInteraction(0.2f); // buried meanwhile by someone else
    // The collider coming on marks the arrival; the wait for the work is timed from here, not from
    // the start of the walk.
    ASSERT_TRUE(RunUntil([&] { return r.collider->enabled(); }, 15.f));
    const double arrived = Now();
    ASSERT_TRUE(RunUntil([&] { return !grave->IsLocked(); }, 2.f));
    EXPECT_NEAR(Now() - arrived, DigGravesState::kWorkStartWait, 0.05);
    EXPECT_FALSE(r.collider->enabled());
}

TEST_F(Gravedigging, OnArrivalItTurnsWithinASecondToFaceAlongTheServePoint) {
    Grave* grave = CoffinedGrave();
    Rig r = Digger({0.f, 0.f, -4.f}); // walks there facing about +z; the serve point faces +x
    Start(r, AddState<DigGravesState>(r));
    grave->StartInteraction(0.2f);
    ASSERT_TRUE(RunUntil([&] { return r.collider->enabled(); }, 15.f));
    // A tenth more than the second the turn may take, so it is over when the facing is read.
    world->RunFor(1.1f);
    const glm::vec3 facing = r.assistant->transform().forward();
    const glm::vec3 wanted = grave->ServePoint()->forward();
    // Height is dropped and both directions are normalised, so the dot product is the cosine of
    // the angle between them; above 0.99 means within about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(glm::vec2(wanted.x, wanted.z))),
              0.99f);
}

TEST_F(Gravedigging, LeavingTheJobReleasesTheGrave) {
    Grave* grave = CoffinedGrave();
    Rig r = Digger({0.f, 0.f, -4.f});
    auto* job = AddState<DigGravesState>(r);
    Start(r, job);
    // The assistant itself is the lock's holder, so a lock can be told apart from one held by
    // somebody else.
    ASSERT_EQ(grave->Locked(), static_cast<engine::Object*>(r.assistant));
    r.assistant->Transit(nullptr);
    EXPECT_FALSE(grave->IsLocked());
    EXPECT_EQ(job->ReservedGrave(), nullptr);
}

TEST_F(Gravedigging, LeavingDoesNotReleaseAGraveSomeoneElseHoldsNow) {
    Grave* grave = CoffinedGrave();
    Rig r = Digger({0.f, 0.f, -4.f});
    auto* job = AddState<DigGravesState>(r);
    Start(r, job);
    engine::SceneObject* customer = world->Make("Customer");
    grave->Lock(customer); // a clearing released it and a customer took it
    r.assistant->Transit(nullptr);
    EXPECT_EQ(grave->Locked(), customer);
}

TEST_F(Gravedigging, HasGravesToDigSeesReadyGravesWhoeverHoldsThem) {
    std::vector<Grave*> graves = Graves({{-4.f, 0.f, 6.f}, {4.f, 0.f, 6.f}});
    world->Step();
    Rig r = Digger({0.f, 0.f, -4.f});
    auto* job = AddState<DigGravesState>(r);
    auto* ready = AddTransition<HasGravesToDigTransition>(r, nullptr);
    job->Configure({ready});
    Start(r, job);
    world->RunFrames(2);
    EXPECT_FALSE(ready->NeedTransit()) << "open but empty";
    // Coffin and foreign lock are set with no frame in between, so the job gets no chance to
    // reserve the grave first.
    PutCoffin(graves[1]);
    graves[1]->Lock(world->Make("Other"));
    world->RunFrames(2);
    EXPECT_TRUE(ready->NeedTransit()) << "held by another, still a grave to dig";
    EXPECT_EQ(job->ReservedGrave(), nullptr) << "the job itself takes free graves only";
}

} // namespace
