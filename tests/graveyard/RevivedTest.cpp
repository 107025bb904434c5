// Revived characters from the real templates, raised by a real grave's revive point: when they
// set off, when the earth opens, when they pay, and the way out.
#include "JourneyFixture.h"

#include "customers/ReviveLeaveState.h"
#include "customers/RevivedCustomer.h"
#include "graveyard/CreatureRevive.h"
#include "money/DroppableDollar.h"
#include "money/MoneyPayer.h"
#include "platform/anim/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"

namespace {

class Revived : public JourneyTest {
protected:
    // Raises the template from the first grave's revive point; returns the character.
    RevivedCustomer* Raise(const char* kind) {
        MakeGraves(1, 1);
        world->RunFor(2.1f);
        revive = graves[0]->object().GetComponentInChildren<CreatureRevive>();
        earth = graves[0]->object().Find("Earth")->GetComponent<engine::Animator>();
        earth->TriggerSet.Subscribe([this](const std::string& name) {
            if (name == "isDigUp") digUpAt = world->clock().time();
        });
        revive->Init(references, resources.LoadTemplate<engine::SceneObject>(kind));
        createdAt = world->clock().time();
        digUpAt = -1.0;
        reviving = revive->StartRoutine(revive->Revive());
        auto* r = revive->Revived()->GetComponent<RevivedCustomer>();
        return r;
    }
    // Steps until the character has entered its first state; the game time it did.
    double SetOff(RevivedCustomer* r) {
        for (int i = 0; i < 1000 && !r->CurrentState(); ++i) world->Step();
        return world->clock().time();
    }
    CreatureRevive* revive = nullptr;
    engine::Animator* earth = nullptr;
    engine::RoutineHandle reviving;
    double createdAt = 0, digUpAt = -1;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(Revived, ACustomerClimbsOutOfItsCoffinAndSetsOffAFrameAfterFiveSeconds) {
    RevivedCustomer* r = Raise("Customers/RevivedHuman");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RunDelay(), 1.f);
    EXPECT_NEAR(digUpAt, createdAt, 1e-9); // the earth opens at once
    EXPECT_FALSE(r->Model()->activeSelf());
    engine::Animator* coffin = graves[0]->object().Find("Revive/Coffin")->GetComponent<engine::Animator>();
    EXPECT_TRUE(coffin->object().activeSelf());
    EXPECT_TRUE(coffin->IsTriggerSet("Idle"));
    EXPECT_FALSE(graves[0]->object().Find("Revive")->GetComponent<engine::NavObstacle>()->enabled());
    const double setOff = SetOff(r) - createdAt;
    EXPECT_GT(setOff, 5.0);
    EXPECT_LE(setOff, 5.0 + 2 * kFrame + 1e-6);
    EXPECT_TRUE(coffin->IsTriggerSet("Open"));
    EXPECT_TRUE(coffin->IsTriggerSet("Disappear"));
    EXPECT_TRUE(r->Model()->activeSelf());
    EXPECT_EQ(r->References(), references);
    EXPECT_NE(dynamic_cast<ReviveLeaveState*>(r->CurrentState()), nullptr);
    // The revive point is done when the character has set off: the obstacle comes back.
    world->RunFor(0.1f);
    EXPECT_FALSE(revive->IsRunning(reviving));
    EXPECT_TRUE(graves[0]->object().Find("Revive")->GetComponent<engine::NavObstacle>()->enabled());
}

TEST_F(Revived, AZombieSetsOffAFrameAndItsRunDelayAfterItRoseAndTheEarthOpensASecondLater) {
    RevivedCustomer* r = Raise("Customers/RevivedZombie");
    ASSERT_NE(r, nullptr);
    EXPECT_LT(digUpAt, 0.0);
    EXPECT_TRUE(r->Model()->activeSelf());
    EXPECT_FALSE(r->GetComponent<engine::NavAgent>()->enabled()); // standing in the pit
    const double setOff = SetOff(r) - createdAt;
    EXPECT_GT(setOff, r->RunDelay());
    EXPECT_LE(setOff, r->RunDelay() + 2 * kFrame + 1e-6);
    EXPECT_TRUE(r->GetComponent<engine::NavAgent>()->enabled());
    world->RunFor(1.1f);
    ASSERT_GE(digUpAt, 0.0);
    EXPECT_NEAR(digUpAt - createdAt - setOff, 1.0, 2 * kFrame);
}

TEST_F(Revived, ARevivedCharacterThrowsItsBillsOnTheWayAndIsGoneAtTheExit) {
    for (const char* kind : {"Customers/RevivedHuman", "Customers/RevivedZombie"}) {
        SCOPED_TRACE(kind);
        graves.clear();
        RevivedCustomer* r = Raise(kind);
        const double setOff = SetOff(r);
        EXPECT_TRUE(engine::Scene::FindAll<DroppableDollar>().empty()); // nothing while it climbed
        engine::Ref<RevivedCustomer> alive(r);
        const int32_t bills = r->Payer()->Dollars();
        ASSERT_GT(bills, 0);
        // The payment starts as it sets off: the first bill flies the payer's delay (1 s in the
        // templates) later, and all of them long before the exit is reached.
        ASSERT_TRUE(RunUntil([&] { return !engine::Scene::FindAll<DroppableDollar>().empty(); }, 3.f));
        EXPECT_NEAR(world->clock().time() - setOff, 1.0, 2 * kFrame);
        ASSERT_TRUE(RunUntil([&] { return engine::Scene::FindAll<DroppableDollar>().size() == static_cast<size_t>(bills); }, 4.f));
        EXPECT_TRUE(alive);
        ASSERT_TRUE(RunUntil([&] { return !alive; }, 30.f));
        for (DroppableDollar* d : engine::Scene::FindAll<DroppableDollar>()) engine::Destroy(&d->object());
        engine::Destroy(&container->object());
        world->Step();
    }
}

} // namespace
