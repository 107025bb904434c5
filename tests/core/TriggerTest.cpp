// Trigger<T>: which T are inside, and the events and hooks that say so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Trigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

using engine::SceneObject;

namespace {

// Events and hooks write to this one log, so their order relative to each other can be checked. It
// outlives a single test, and the fixture clears it.
std::vector<std::string> g_log;

class Visitor : public engine::Component {};

// Logs events as "Enter:<name>" and hooks as "OnEnter:<name>".
class VisitorTrigger : public Trigger<Visitor> {
public:
    VisitorTrigger() {
        Enter.Subscribe([](Visitor* v) { g_log.push_back("Enter:" + v->name()); });
        Stay.Subscribe([](Visitor* v) { g_log.push_back("Stay:" + v->name()); });
        Exit.Subscribe([](Visitor* v) { g_log.push_back("Exit:" + v->name()); });
    }
    // Opens a protected switch of the base class to the tests.
    void SetDisableStayCallback(bool off) { _disableStayCallback = off; }
    size_t Inside() const { return _enteredObjects.size(); }

protected:
    void OnEnter(Visitor* v) override { g_log.push_back("OnEnter:" + v->name()); }
    void OnStay(Visitor* v) override { g_log.push_back("OnStay:" + v->name()); }
    void OnExit(Visitor* v) override { g_log.push_back("OnExit:" + v->name()); }
    // Called for Enable(), not when the component first wakes: the exact logs expected below hold
    // no "Enabled" after a plain Zone().
    void Enabled() override { g_log.push_back("Enabled"); }
    void Disabled() override { g_log.push_back("Disabled"); }
};

class PlayerOnlyTrigger : public VisitorTrigger {
public:
    std::string Layer() const override { return "PlayerTrigger"; }
};

// A volume with a tick of its own, which the volume's idle pause must leave alone.
class TickingTrigger : public VisitorTrigger {
public:
    // The base tick must still be called: it is what notices a visitor whose collider was switched
    // off inside.
    void OnTick(float dt) override {
        ++ticks;
        VisitorTrigger::OnTick(dt);
    }
    int ticks = 0;
};

// Looking for the prefix at position 0 only makes this a "starts with" test, so "Stay" removes
// "Stay:Ann" but would leave "OnStay:Ann".
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.rfind(prefix, 0) != 0) out.push_back(e);
    return out;
}

// Compares whole entries, so counting "Stay:Ann" does not pick up "OnStay:Ann".
size_t Count(const std::string& entry) {
    size_t n = 0;
    for (const auto& e : g_log)
        n += e == entry;
    return n;
}

class TriggerVolume : public ::testing::Test {
protected:
    // The layers are loaded before any volume exists, because a volume looks up its layer by name
    // as it wakes. They are shared by the whole process, so the destructor resets them for the
    // next test.
    TriggerVolume() {
        g_log.clear();
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    }
    ~TriggerVolume() override { engine::PhysicsLayers::Reset(); }

    // The collider is added before the volume, which turns it into a trigger on waking. The box is
    // 4 wide and sits at the origin, so it reaches 2 units each way, and a walker moved to x = 10
    // is well outside.
    template <class Volume = VisitorTrigger> Volume* Zone() {
        SceneObject* o = world.Make("Zone");
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(4.f));
        return o->AddComponent<Volume>();
    }
    // A kinematic body at `at`: it moves with its transform and so is reported wherever it is put.
    engine::SphereCollider* Walker(const std::string& name, const glm::vec3& at, bool withVisitor = true) {
        SceneObject* o = world.Make(name);
        o->transform().SetPosition(at);
        auto* ball = o->AddComponent<engine::SphereCollider>();
        o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        // Without a Visitor the body still touches the zone, but it is a stranger to the trigger.
        if (withVisitor) o->AddComponent<Visitor>();
        return ball;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(0.02f); // one physics step per frame
    }

    engine::testing::TestWorld world;
};

TEST_F(TriggerVolume, WakePutsTheObjectOnItsLayerAndMakesTheColliderATrigger) {
    VisitorTrigger* plain = Zone();
    PlayerOnlyTrigger* player = Zone<PlayerOnlyTrigger>();
    EXPECT_EQ(plain->object().layer(), engine::PhysicsLayers::NameToLayer("Trigger"));
    EXPECT_EQ(player->object().layer(), engine::PhysicsLayers::NameToLayer("PlayerTrigger"));
    EXPECT_TRUE(plain->GetComponent<engine::Collider>()->isTrigger());
}

// Of the first three steps, one is the enter and two are stays; the fourth, after Ann has moved
// away, is the exit. The stranger overlaps the zone as well but leaves no entry.
TEST_F(TriggerVolume, EnterStayExitWithEventsBeforeHooksAndStrangersIgnored) {
    VisitorTrigger* zone = Zone();
    engine::SphereCollider* ann = Walker("Ann", {0.f, 0.f, 0.f});
    Walker("Stranger", {0.5f, 0.f, 0.f}, false);
    Frames(3);
    ann->transform().SetPosition({10.f, 0.f, 0.f});
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Enter:Ann", "OnEnter:Ann", "Stay:Ann", "OnStay:Ann",
                                               "Stay:Ann", "OnStay:Ann", "Exit:Ann", "OnExit:Ann"}));
    EXPECT_EQ(zone->Inside(), 0u);
}

// Items of another kind lying in a zone are not reported to it step after step; one of them
// picked up after resting there for a while, and put back in, is still seen on the step it moves.
TEST_F(TriggerVolume, StrangersRestingInsideAreNotReportedAndAMovedOneIsSeenAtOnce) {
    VisitorTrigger* zone = Zone();
    std::vector<SceneObject*> items;
    for (int i = 0; i < 8; ++i) {
        SceneObject* o = world.Make("Item");
        // The eight items stand from x = -1.5 to 1.3 with radius 0.2, so they all lie within the
        // box.
        o->transform().SetPosition({-1.5f + 0.4f * static_cast<float>(i), 0.f, 0.f});
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        items.push_back(o);
    }
    Walker("Ann", {0.f, 0.f, 1.f});
    Frames(5);
    const engine::PhysicsWorld& physics = *engine::PhysicsWorld::Of(world.scene());
    EXPECT_EQ(physics.lastStep().stays, 1) << "only Ann's stay is reported";
    EXPECT_EQ(Count("Stay:Ann"), 4u); // the first step is its begin

    // Nothing was reported about this item while it rested, yet its departure must still end the
    // overlap. Otherwise putting it back would not count as coming in.
    items[3]->transform().SetPosition({10.f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(physics.IsOverlapping(*items[3]->GetComponent<engine::Collider>(), *zone->GetComponent<engine::Collider>()));
    items[3]->AddComponent<Visitor>();
    items[3]->transform().SetPosition({0.f, 0.f, -1.f});
    Frames(1);
    // The items share one name, but this is the only one with a Visitor, so a single entry is
    // expected.
    EXPECT_EQ(Count("Enter:Item"), 1u);
    EXPECT_EQ(zone->Inside(), 2u);
}

class StayCallback : public TriggerVolume, public ::testing::WithParamInterface<bool> {};

// Five steps with Ann inside give one enter and four stays, and the sixth is her exit. With stays
// disabled both the event and the hook fall silent, while enter and exit still come.
TEST_P(StayCallback, DisablingStaySilencesOnlyStay) {
    const bool disabled = GetParam();
    Zone()->SetDisableStayCallback(disabled);
    engine::SphereCollider* ann = Walker("Ann", {0.f, 0.f, 0.f});
    Frames(5);
    ann->transform().SetPosition({10.f, 0.f, 0.f});
    Frames(1);
    EXPECT_EQ(Count("Enter:Ann"), 1u);
    EXPECT_EQ(Count("Exit:Ann"), 1u);
    EXPECT_EQ(Count("Stay:Ann"), disabled ? 0u : 4u);
    EXPECT_EQ(Count("OnStay:Ann"), disabled ? 0u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Trigger, StayCallback, ::testing::Bool());

TEST_F(TriggerVolume, DetectedObjectDestroyedInsideLeavesWithoutExit) {
    VisitorTrigger* zone = Zone();
    engine::SphereCollider* ann = Walker("Ann", {0.f, 0.f, 0.f});
    Frames(2);
    engine::Destroy(&ann->object());
    // Several frames pass so that a late exit would show up in the log too.
    Frames(3);
    EXPECT_EQ(Count("Exit:Ann"), 0u);
    EXPECT_EQ(Count("OnExit:Ann"), 0u);
    EXPECT_EQ(zone->Inside(), 0u);
}

TEST_F(TriggerVolume, ColliderSwitchedOffInsideLeavesWithExitOnTheNextFrame) {
    VisitorTrigger* zone = Zone();
    engine::SphereCollider* ann = Walker("Ann", {0.f, 0.f, 0.f});
    Frames(2);
    // Drops the enter and stay entries, so what follows is only what switching the collider off
    // causes.
    g_log.clear();
    ann->SetEnabled(false);
    EXPECT_TRUE(g_log.empty()) << "the physics engine ends its contacts silently";
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Exit:Ann", "OnExit:Ann"}));
    EXPECT_EQ(zone->Inside(), 0u);
    // The exit is reported once; further frames do not repeat it.
    Frames(2);
    EXPECT_EQ(Count("Exit:Ann"), 1u);
}

TEST_F(TriggerVolume, DisableReportsEveryoneLeavingInEntryOrderAndEnableWaitsForPhysics) {
    VisitorTrigger* zone = Zone();
    Walker("Ann", {0.f, 0.f, 0.f});
    // Ann gets a frame to herself before Bob arrives, which fixes the entry order that the exits
    // must follow.
    Frames(1);
    Walker("Bob", {1.f, 0.f, 0.f});
    Frames(2);
    ASSERT_EQ(zone->Inside(), 2u);

    g_log.clear();
    zone->Disable();
    // Disable() calls the Disabled hook first and then raises Exit for each visitor, in the order
    // they came in.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Disabled", "Exit:Ann", "Exit:Bob"})) << "no OnExit here";
    EXPECT_EQ(zone->Inside(), 0u);
    // Both walkers still stand in the box, so these frames show that a disabled volume does not
    // take them in again.
    Frames(3);
    EXPECT_EQ(Without(g_log, "Stay"), (std::vector<std::string>{"Disabled", "Exit:Ann", "Exit:Bob"}));

    g_log.clear();
    zone->Enable();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Enabled"})) << "nobody enters until the physics step says so";
    // Neither walker has moved, so the physics step has to report their contact as new for them to
    // enter again.
    Frames(1);
    EXPECT_EQ(Count("Enter:Ann"), 1u);
    EXPECT_EQ(Count("Enter:Bob"), 1u);
    EXPECT_EQ(zone->Inside(), 2u);
}

// A stranger (no Visitor) inside is skipped on its stays; once it carries a Visitor and comes in
// again, by walking back or by its collider being switched back on, it enters like anyone.
class ReturningStranger : public TriggerVolume, public ::testing::WithParamInterface<bool> {};

// With true, Sam walks out and back; with false, his collider is switched off and on where he
// stands. Both end the old contact, so his return starts a new one.
TEST_P(ReturningStranger, EntersOnceItComesBackAsAVisitor) {
    const bool walksOut = GetParam();
    VisitorTrigger* zone = Zone();
    engine::SphereCollider* sam = Walker("Sam", {0.f, 0.f, 0.f}, false);
    Frames(3);
    if (walksOut) {
        sam->transform().SetPosition({10.f, 0.f, 0.f});
    } else {
        sam->SetEnabled(false);
    }
    Frames(2);
    // Added while Sam is out of contact, so the trigger finds the Visitor when he comes in again.
    sam->object().AddComponent<Visitor>();
    if (walksOut) {
        sam->transform().SetPosition({0.f, 0.f, 0.f});
    } else {
        sam->SetEnabled(true);
    }
    Frames(3);
    EXPECT_EQ(Count("Enter:Sam"), 1u);
    // Three frames after the return: the first is the enter, the other two are stays.
    EXPECT_EQ(Count("Stay:Sam"), 2u);
    EXPECT_EQ(zone->Inside(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Trigger, ReturningStranger, ::testing::Bool());

TEST_F(TriggerVolume, DisabledVolumeComponentHearsNothingButItsColliderStaysOn) {
    VisitorTrigger* zone = Zone();
    // Switches the component itself and, unlike Disable(), calls no Disabled hook, which is why
    // the log can stay empty.
    zone->SetEnabled(false);
    Walker("Ann", {0.f, 0.f, 0.f});
    Frames(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(zone->GetComponent<engine::Collider>()->registered());
}

// Both zones sit at the origin, so Ann enters and leaves the two together. The ticking one counts
// 2 empty frames, 1 with Ann arriving and 1 with her leaving, which makes the 4 at the end.
TEST_F(TriggerVolume, AnEmptyVolumeLeavesTheTickPassUntilSomeoneEntersUnlessItTicksForItself) {
    VisitorTrigger* plain = Zone();
    TickingTrigger* ticking = Zone<TickingTrigger>();
    Frames(2);
    EXPECT_TRUE(plain->ticksPaused());
    EXPECT_FALSE(ticking->ticksPaused());
    EXPECT_EQ(ticking->ticks, 2);

    // Inside, the volume ticks again: a visitor switched off there leaves with Exit next frame.
    engine::SphereCollider* ball = Walker("Ann", {0.f, 0.f, 0.f});
    Frames(1);
    ASSERT_EQ(plain->Inside(), 1u);
    EXPECT_FALSE(plain->ticksPaused());
    g_log.clear();
    ball->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Count("Exit:Ann"), 2u); // both volumes
    EXPECT_EQ(plain->Inside(), 0u);
    // The pause returns in the same frame in which the last visitor is found gone.
    EXPECT_TRUE(plain->ticksPaused());
    EXPECT_EQ(ticking->ticks, 4); // every frame, inside or not
}

} // namespace
