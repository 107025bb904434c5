// Colliders at rest: things made inside triggers without moving, triggers made around them, and
// visitors that settle inside and later leave in every way a resting thing can.
#include "OverlapFixture.h"

using engine::BoxCollider;
using engine::Collider;
using engine::RigidBody;
using engine::SceneObject;
using engine::SphereCollider;

namespace physics_test {
namespace {

// Things that never move and have no body: a station bought on a zone, an item set down, a grave.
enum class Resting { Station, Item, Grave };

// Each kind differs only in its collider's shape, and none has a RigidBody, so a begin has to come
// from the collider appearing or being switched on, never from motion.
class RestingKinds : public Overlaps, public ::testing::WithParamInterface<Resting> {
protected:
    // Made at the origin, inside the zone, and never moved.
    Collider* Make(bool enabled = true) {
        SceneObject* o = world.Make("Thing");
        // Switched off before the collider is added, so the collider is never active until the
        // test turns the object on.
        if (!enabled) o->SetActive(false);
        o->AddComponent<Recorder>(&log);
        switch (GetParam()) {
        case Resting::Station:
            return o->AddComponent<BoxCollider>();
        case Resting::Item:
            return o->AddComponent<SphereCollider>();
        case Resting::Grave:
            break;
        }
        auto* grave = o->AddComponent<engine::CapsuleCollider>();
        grave->SetDirection(0); // lying down
        return grave;
    }
    // Holds for tests that make the zone first, as the older object's report comes first.
    const std::vector<std::string> kBothBegin{"Zone:Begin:Thing", "Thing:Begin:Zone"};
};

TEST_P(RestingKinds, MadeInsideAStaticTriggerBeginsOnItsFirstStep) {
    Zone();
    // Lets the zone settle for five steps, so the new collider is the only change the next step
    // has to notice.
    world.RunFor(0.1f, 0.02f);
    Make();
    world.Step(0.02f);
    // Compares the whole log, stays included: the step that begins a pair does not also report a
    // stay.
    EXPECT_EQ(log, kBothBegin);
    world.RunFor(0.1f, 0.02f);
    EXPECT_EQ(Transitions(log), kBothBegin);
    // RunFor(0.1) makes five steps, and each gives exactly one stay.
    EXPECT_EQ(Count(log, "Zone:Stay:Thing"), 5u);
}

// The reverse of the test above: here the thing is older, so its report comes first.
TEST_P(RestingKinds, StaticTriggerMadeAroundItBeginsOnItsFirstStep) {
    Make();
    world.RunFor(0.1f, 0.02f);
    Zone();
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Thing:Begin:Zone", "Zone:Begin:Thing"})) << "the older first";
}

TEST_P(RestingKinds, EnabledInsideATriggerBeginsOnItsFirstStepEveryTime) {
    Zone();
    // Covers two ways of coming back: first the whole object is activated, then only its collider
    // is enabled.
    Collider* thing = Make(false);
    world.RunFor(0.1f, 0.02f);
    ASSERT_TRUE(log.empty());
    thing->object().SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(log, kBothBegin);

    thing->SetEnabled(false);
    world.RunFor(0.1f, 0.02f);
    // Removes the first begins and any stays, so that the next comparison sees just the new step.
    log.clear();
    thing->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(log, kBothBegin) << "left silently, so it enters afresh";
}

// Gives the test cases readable names in place of index numbers. GoogleTest needs them to be
// unique and made of letters, digits or underscores.
std::string RestingName(const ::testing::TestParamInfo<Resting>& info) {
    switch (info.param) {
    case Resting::Station:
        return "Station";
    case Resting::Item:
        return "Item";
    case Resting::Grave:
        break;
    }
    return "Grave";
}

INSTANTIATE_TEST_SUITE_P(Physics, RestingKinds, ::testing::Values(Resting::Station, Resting::Item, Resting::Grave),
                         RestingName);

// A visitor that has rested inside long enough for nothing about the pair to change, then leaves.
enum class Settled { Bodiless, Kinematic, Sleeping, Shrunk };

class SettledVisitors : public Overlaps, public ::testing::WithParamInterface<Settled> {};

// After 150 steps of rest the pair could easily be taken as unchanging, so each case checks that a
// late change is still noticed: a new position, or for Shrunk a new size with no movement.
TEST_P(SettledVisitors, LeavingEndsThePairOnTheNextStep) {
    Zone();
    SceneObject* thing = world.Make("Thing");
    thing->AddComponent<Recorder>(&log);
    RigidBody* body = nullptr;
    BoxCollider* box = nullptr;
    switch (GetParam()) {
    case Settled::Bodiless:
    case Settled::Kinematic:
        thing->AddComponent<SphereCollider>()->SetRadius(0.25f);
        thing->transform().SetPosition({-4.f, 0.f, 0.f});
        if (GetParam() == Settled::Kinematic) body = thing->AddComponent<RigidBody>();
        if (body) body->SetKinematic(true);
        // Steps once outside, then jumps to the centre, so the visitor enters by moving and not by
        // being created inside.
        world.Step(0.02f);
        thing->transform().SetPosition({0.f, 0.f, 0.f});
        break;
    case Settled::Sleeping:
        Floor();
        // A 1 m box with its centre at 0.5 rests on the floor's top face at y = 0, so it has no
        // fall to recover from and can go to sleep inside the zone.
        thing->transform().SetPosition({0.f, 0.5f, 0.f});
        thing->AddComponent<BoxCollider>();
        body = thing->AddComponent<RigidBody>();
        break;
    case Settled::Shrunk:
        thing->transform().SetPosition({1.2f, 0.f, 0.f}); // 0.7 to 1.7: over the zone's edge at 1
        box = thing->AddComponent<BoxCollider>();
        break;
    }
    world.RunFor(3.f, 0.02f);
    if (GetParam() == Settled::Sleeping) {
        // The case is about a sleeping body, so it must not go on with one that is awake.
        ASSERT_TRUE(body->IsSleeping());
    }
    ASSERT_EQ(Count(log, "Zone:Begin:Thing"), 1u);
    ASSERT_EQ(Count(log, "Zone:End:Thing"), 0u);

    // Only Shrunk sets box. Its new extent starts at 1.1, past the zone's edge at 1, while the
    // others jump to x = 4.
    if (box)
        box->SetSize(glm::vec3(0.2f)); // 1.1 to 1.3
    else
        thing->transform().SetPosition({4.f, 0.5f, 0.f});
    world.Step(0.02f);
    EXPECT_EQ(Count(log, "Zone:End:Thing"), 1u);
    EXPECT_EQ(Count(log, "Thing:End:Zone"), 1u);
    // Taken after the step that ended the pair, so the ten steps that follow must add no stay.
    const size_t stays = Count(log, "Zone:Stay:Thing");
    world.RunFor(0.2f, 0.02f);
    EXPECT_EQ(Count(log, "Zone:Stay:Thing"), stays);
    EXPECT_EQ(Count(log, "Zone:Begin:Thing"), 1u);
}

std::string SettledName(const ::testing::TestParamInfo<Settled>& info) {
    switch (info.param) {
    case Settled::Bodiless:
        return "Bodiless";
    case Settled::Kinematic:
        return "Kinematic";
    case Settled::Sleeping:
        return "Sleeping";
    case Settled::Shrunk:
        break;
    }
    return "Shrunk";
}

INSTANTIATE_TEST_SUITE_P(Physics, SettledVisitors,
                         ::testing::Values(Settled::Bodiless, Settled::Kinematic, Settled::Sleeping, Settled::Shrunk),
                         SettledName);

// A resting collider deep in a hierarchy moves when anything above it does.
enum class Carried { ByParent, ByGrandparent, ByGrowingParent };

class CarriedColliders : public Overlaps, public ::testing::WithParamInterface<Carried> {};

// Only the cart or the yard is changed, never the thing itself. With the cart at -1, or the yard
// at 3 and the cart at -4, the box spans -1.5 to -0.5 and enters the zone.
TEST_P(CarriedColliders, ReachTheZoneWhenAnAncestorChanges) {
    Zone();
    SceneObject* yard = world.Make("Yard");
    SceneObject* cart = world.Make("Cart", yard);
    cart->transform().SetLocalPosition({-4.f, 0.f, 0.f});
    SceneObject* thing = world.Make("Thing", cart);
    thing->AddComponent<Recorder>(&log);
    thing->AddComponent<BoxCollider>(); // 1 m, 2.5 m short of the zone
    world.RunFor(0.5f, 0.02f);
    ASSERT_TRUE(log.empty());

    switch (GetParam()) {
    case Carried::ByParent:
        cart->transform().SetLocalPosition({-1.f, 0.f, 0.f});
        break;
    case Carried::ByGrandparent:
        yard->transform().SetLocalPosition({3.f, 0.f, 0.f});
        break;
    case Carried::ByGrowingParent:
        // The box grows about x = -4 to span -7 to -1, so it just meets the zone's face, and
        // touching counts as overlap.
        cart->transform().SetLocalScale(glm::vec3(6.f)); // 6 m wide: reaches x = -1
        break;
    }
    world.Step(0.02f);
    EXPECT_EQ(Transitions(log), (std::vector<std::string>{"Zone:Begin:Thing", "Thing:Begin:Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, CarriedColliders,
                         ::testing::Values(Carried::ByParent, Carried::ByGrandparent, Carried::ByGrowingParent));

} // namespace
} // namespace physics_test
