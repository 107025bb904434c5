// Overlap reports: who gets them, when, and when they stay silent.
#include "OverlapFixture.h"
#include "platform/physics/PhysicsDebugSink.h"

using engine::BoxCollider;
using engine::Collider;
using engine::RigidBody;
using engine::SceneObject;
using engine::SphereCollider;

namespace physics_test {
namespace {

// Moves colliders into, through and out of a trigger zone at the origin and checks which begin,
// stay and end reports come out. Zone() and Ball() attach Recorders that share one log, Walk() or
// RunFor() advances the world in 0.02 s steps, and the checks read the log through Count() and
// Transitions(). A change to a layer, collider or listener is judged after a further step. Order
// in the log counts too: the zone is made first, so its report precedes the visitor's. The last
// test leaves reports aside and checks what DebugDraw hands to a sink.
enum class Mover { Bodiless, Kinematic, Dynamic, BodilessTrigger };

class MoverKinds : public Overlaps, public ::testing::WithParamInterface<Mover> {};

// The zone spans x = -1 to 1 and the ball's radius is 0.25, so they touch while the ball's centre
// is between -1.25 and 1.25. At 0.08 m a step that is about 31 steps: one begin, then stays, then
// one end.
TEST_P(MoverKinds, BeginOnceStayWhileInsideEndOnceToBothObjects) {
    BoxCollider* zone = Zone();
    SphereCollider* ball = Ball("Ball", -4.f);
    if (GetParam() == Mover::BodilessTrigger) {
        // The zone is solid scenery and the mover carries the trigger (an agent's sensor).
        zone->SetTrigger(false);
        ball->SetTrigger(true);
    }
    RigidBody* body = nullptr;
    if (GetParam() == Mover::Kinematic || GetParam() == Mover::Dynamic) {
        body = ball->object().AddComponent<RigidBody>();
        body->SetKinematic(GetParam() == Mover::Kinematic);
        body->SetUseGravity(false);
    }
    // One step with the ball still outside at x = -4, so the begin must come from the movement and
    // not from the ball being created.
    world.Step(0.02f);
    // A dynamic body is moved by its velocity, the other kinds by writing the transform. Both
    // cover 8 m in 100 steps, so the same expectations fit every kind.
    if (GetParam() == Mover::Dynamic) {
        body->SetVelocity({4.f, 0.f, 0.f}); // 8 m in 2 s: through the zone and out
        world.RunFor(2.f, 0.02f);
    } else {
        Walk(ball, 4.f, 100);
    }

    EXPECT_EQ(Transitions(log), (std::vector<std::string>{"Zone:Begin:Ball", "Ball:Begin:Zone",
                                                          "Zone:End:Ball", "Ball:End:Zone"}));
    EXPECT_GE(Count(log, "Zone:Stay:Ball"), 10u);
    // Both sides must hear the same number of stays, since each step inside reports the pair to
    // both objects.
    EXPECT_EQ(Count(log, "Zone:Stay:Ball"), Count(log, "Ball:Stay:Zone"));
}

INSTANTIATE_TEST_SUITE_P(Physics, MoverKinds,
                         ::testing::Values(Mover::Bodiless, Mover::Kinematic, Mover::Dynamic,
                                           Mover::BodilessTrigger));

TEST_F(Overlaps, ZoneSwitchedOnAroundASleepingBodyReportsIt) {
    // Recorder reads the object's name when it logs, so the floor appears in the entries as
    // Ground.
    Floor()->object().SetName("Ground");
    BoxCollider* crate = Box("Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f));
    auto* body = crate->object().AddComponent<RigidBody>();
    world.RunFor(3.f, 0.02f);
    // Without this the test could pass with a crate that is still awake, which would say nothing
    // about sleeping bodies.
    ASSERT_TRUE(body->IsSleeping());

    Zone();
    world.RunFor(0.1f, 0.02f);
    EXPECT_EQ(Count(log, "Zone:Begin:Crate"), 1u);
    EXPECT_EQ(Count(log, "Zone:Begin:Ground"), 1u) << "the zone stands on the floor: touching counts";
    // Five steps run: the first gives the begin and the other four can give stays, so 3 leaves one
    // to spare.
    EXPECT_GE(Count(log, "Zone:Stay:Crate"), 3u);
    EXPECT_TRUE(body->IsSleeping()) << "a trigger does not wake what it reports";
}

TEST_F(Overlaps, StaticCollidersOnLayersThatDoNotMeetStaySilent) {
    BoxCollider* zone = Zone();
    // Both layers are set before the first step, so the pair is filtered from the start although
    // the two shapes share the same centre.
    zone->object().SetLayer(Layer("PlayerTrigger"));
    Ball("Rock", 0.f)->object().SetLayer(Layer("Character"));
    world.RunFor(0.2f, 0.02f);
    EXPECT_TRUE(log.empty());
}

// Every way a collider leaves the simulation ends its contacts without an end report.
enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

class Leaving : public Overlaps, public ::testing::WithParamInterface<Leave> {};

TEST_P(Leaving, EndsContactsSilentlyAndComingBackBeginsAgain) {
    Zone();
    SphereCollider* ball = Ball("Ball", -4.f);
    // 0.2 m a step: frame 13 is at x = -1.4 and still outside, frame 14 at -1.2 touches the zone.
    // The ball ends at the centre.
    Walk(ball, 0.f, 20);
    ASSERT_EQ(Count(log, "Zone:Begin:Ball"), 1u);

    switch (GetParam()) {
    case Leave::DisableCollider:
        ball->SetEnabled(false);
        break;
    case Leave::DeactivateObject:
        ball->object().SetActive(false);
        break;
    case Leave::DestroyObject:
        engine::Destroy(&ball->object());
        break;
    }
    world.RunFor(0.2f, 0.02f);
    // Serves twice: before the return it shows that no end was added to the first begins, and
    // after log.clear() that the same two begins come again.
    const std::vector<std::string> quiet{"Zone:Begin:Ball", "Ball:Begin:Zone"};
    EXPECT_EQ(Transitions(log), quiet);
    // The ball is gone in this case, so the pointer must not be used below.
    if (GetParam() == Leave::DestroyObject) return;

    // The old begins have to go, or the comparison below would see both entries.
    log.clear();
    if (GetParam() == Leave::DisableCollider) ball->SetEnabled(true);
    if (GetParam() == Leave::DeactivateObject) ball->object().SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(Transitions(log), quiet) << "still inside, so it enters afresh";
}

INSTANTIATE_TEST_SUITE_P(Physics, Leaving,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject,
                                           Leave::DestroyObject));

TEST_F(Overlaps, DisabledComponentGetsNoReportsWhileItsSiblingsDo) {
    BoxCollider* zone = Zone();
    std::vector<std::string> other;
    // A second Recorder on the same object with its own log, so what the disabled one hears can be
    // told apart from what its sibling hears.
    auto* deaf = zone->object().AddComponent<Recorder>(&other);
    deaf->SetEnabled(false);
    Walk(Ball("Ball", -4.f), 0.f, 20);
    EXPECT_EQ(Count(log, "Zone:Begin:Ball"), 1u);
    EXPECT_TRUE(other.empty());
}

// Each hears one kind of report only; the other two are Component's empty hooks.
class BeginOnly : public engine::Component {
public:
    explicit BeginOnly(std::vector<std::string>* log) : _log(log) {}
    void OnOverlapBegin(Collider&) override { _log->push_back("Begin"); }
    std::vector<std::string>* _log;
};
class StayOnly : public engine::Component {
public:
    explicit StayOnly(std::vector<std::string>* log) : _log(log) {}
    void OnOverlapStay(Collider&) override { _log->push_back("Stay"); }
    std::vector<std::string>* _log;
};
class EndOnly : public engine::Component {
public:
    explicit EndOnly(std::vector<std::string>* log) : _log(log) {}
    void OnOverlapEnd(Collider&) override { _log->push_back("End"); }
    std::vector<std::string>* _log;
};

// Each listener overrides a single hook, so a component must count as a listener whichever hook it
// has. The ball is inside from x = -1.2 to 1.2, which is 13 steps: one begin and 12 stays, well
// over the 5 asked for.
TEST_F(Overlaps, ComponentsOverridingAnyOneHookHearIt) {
    std::vector<std::string> heard;
    BoxCollider* zone = Zone();
    zone->object().AddComponent<BeginOnly>(&heard);
    zone->object().AddComponent<StayOnly>(&heard);
    zone->object().AddComponent<EndOnly>(&heard);
    Walk(Ball("Ball", -4.f), 4.f, 40);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Begin"), 1);
    EXPECT_GE(std::count(heard.begin(), heard.end(), "Stay"), 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "End"), 1);
}

// Reports pass over objects with nobody listening; a listener added or removed in play is seen
// from the next step either way.
TEST_F(Overlaps, ListenersAddedAndRemovedInPlayAreHeardFromTheNextStep) {
    // Built with Box() because Zone() would add a Recorder, and this pair has to start with no
    // listener on either side.
    BoxCollider* zone = Box("Quiet zone", {0.f, 0.f, 0.f}, glm::vec3(2.f));
    zone->SetTrigger(true);
    SceneObject* ball = world.Make("Quiet ball");
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    world.RunFor(0.1f, 0.02f); // inside, unheard
    std::vector<std::string> heard;
    // The pair began unheard, so a listener that joins now gets stays without a begin before them.
    auto* first = zone->object().AddComponent<StayOnly>(&heard);
    world.RunFor(0.1f, 0.02f);
    EXPECT_GE(heard.size(), 4u);
    engine::Destroy(first);
    world.Step(0.02f);
    // Drops what was heard up to and including the step after the removal; only later steps have
    // to be silent.
    heard.clear();
    world.RunFor(0.1f, 0.02f);
    EXPECT_TRUE(heard.empty());
    ball->AddComponent<StayOnly>(&heard); // now the other side listens
    world.RunFor(0.1f, 0.02f);
    EXPECT_GE(heard.size(), 4u);
}

TEST_F(Overlaps, HandlerMayDisableTheOtherColliderMidDispatch) {
    BoxCollider* zone = Zone();
    // Note() logs the entry before it calls onBegin, so the zone's begin is in the log although
    // the handler then disables the ball.
    zone->object().GetComponent<Recorder>()->onBegin = [](Collider& other) { other.SetEnabled(false); };
    SphereCollider* ball = Ball("Ball", -4.f);
    Walk(ball, 0.f, 20);
    world.RunFor(0.2f, 0.02f);
    // The ball left before its own begin was delivered: it hears nothing, and nobody hears an end.
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:Begin:Ball"}));
    EXPECT_FALSE(ball->registered());
}

// Two colliders share one body but only the nose gets in. It travels from x = -6 to 0, while the
// hull ends spanning -2.25 to -1.75, short of the zone's face at -1.
TEST_F(Overlaps, ColliderOfACompoundBodyIsReportedByItself) {
    Zone();
    SceneObject* cart = world.Make("Cart");
    cart->transform().SetPosition({-6.f, 0.f, 0.f});
    auto* hull = cart->AddComponent<BoxCollider>(); // stays 2 m behind the nose
    hull->SetCenter({-2.f, 0.f, 0.f});
    hull->SetSize(glm::vec3(0.5f));
    auto* nose = cart->AddComponent<SphereCollider>();
    nose->SetRadius(0.25f);
    auto* body = cart->AddComponent<RigidBody>();
    body->SetKinematic(true);
    // Confirms that the body took in both colliders, which were added before it; otherwise the
    // hull's silence would prove nothing.
    ASSERT_EQ(body->colliders().size(), 2u);

    std::vector<Collider*> seen;
    auto* zoneRecorder = world.scene().Find("Zone")->GetComponent<Recorder>();
    zoneRecorder->onBegin = [&](Collider& other) { seen.push_back(&other); };
    for (int i = 0; i < 30; ++i) {
        cart->transform().Translate({0.2f, 0.f, 0.f}); // nose reaches x = 0, the hull x = -2
        world.Step(0.02f);
    }
    // Compares collider pointers, because both colliders sit on the same object and a name could
    // not tell them apart.
    EXPECT_EQ(seen, (std::vector<Collider*>{nose}));
    EXPECT_TRUE(physics->IsOverlapping(*nose, *world.scene().Find("Zone")->GetComponent<BoxCollider>()));
}

// The sensor surrounds the capsule and would report it if the two were not on one body. The hand
// has no body of its own, so its sphere belongs to the player's body through the hierarchy and
// must be silent too.
TEST_F(Overlaps, CollidersOfOneBodyNeverReportEachOther) {
    SceneObject* player = world.Make("Player");
    player->AddComponent<engine::CapsuleCollider>();
    auto* sensor = player->AddComponent<SphereCollider>();
    sensor->SetTrigger(true);
    sensor->SetRadius(2.f);
    player->AddComponent<Recorder>(&log);
    player->AddComponent<RigidBody>()->SetUseGravity(false);
    SceneObject* hand = world.Make("Hand", player);
    hand->AddComponent<SphereCollider>()->SetTrigger(true);
    for (int i = 0; i < 20; ++i) {
        // Moves the whole body each step, so the silence is tested while the shapes are in motion
        // and not just at rest.
        player->transform().Translate({0.1f, 0.f, 0.f});
        world.Step(0.02f);
    }
    EXPECT_TRUE(log.empty());
}

// Holds names instead of indices because the parameters are created before the fixture's
// constructor loads the project settings; Layer() turns them into indices inside the test.
struct LayerCase {
    const char* zoneLayer;
    const char* visitorLayer;
    bool meets;
};

class LayerMatrix : public Overlaps, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, ReportsOnlyBetweenLayersThatMeet) {
    BoxCollider* zone = Zone();
    zone->object().SetLayer(Layer(GetParam().zoneLayer));
    SphereCollider* visitor = Ball("Ball", -4.f);
    visitor->SetTrigger(true); // so that trigger-trigger rows mean what they say
    visitor->object().SetLayer(Layer(GetParam().visitorLayer));
    // Ends at the zone's centre, so a missing begin can only come from the layers and not from the
    // distance.
    Walk(visitor, 0.f, 20);
    EXPECT_EQ(Count(log, "Zone:Begin:Ball"), GetParam().meets ? 1u : 0u);
}

// These rows mirror the matrix in the project settings file, so a change to the collisions there
// has to be made here as well.
INSTANTIATE_TEST_SUITE_P(
    ProjectSettings, LayerMatrix,
    ::testing::Values(LayerCase{"Trigger", "Default", true}, LayerCase{"Trigger", "Character", true},
                      LayerCase{"Trigger", "Trigger", false}, LayerCase{"PlayerTrigger", "Default", true},
                      LayerCase{"PlayerTrigger", "Character", false},
                      LayerCase{"PlayerTrigger", "Trigger", false}, LayerCase{"Default", "UI", false}));

TEST_F(Overlaps, LayerChangesTakeEffectOnTheNextStep) {
    BoxCollider* zone = Zone();
    SphereCollider* ball = Ball("Ball", -4.f);
    Walk(ball, 0.f, 20);
    ASSERT_EQ(Count(log, "Zone:Begin:Ball"), 1u);
    // Nothing moves from here on: the end and the second begin come from the filtering alone.
    zone->object().SetLayer(Layer("PlayerTrigger"));
    ball->object().SetLayer(Layer("Character"));
    world.Step(0.02f);
    EXPECT_EQ(Count(log, "Zone:End:Ball"), 1u) << "still registered, so the pair ends out loud";

    // Changes the table shared by all tests; the fixture's destructor resets it, so later tests do
    // not see this.
    engine::PhysicsLayers::SetCollides(Layer("PlayerTrigger"), Layer("Character"), true);
    world.Step(0.02f);
    EXPECT_EQ(Count(log, "Zone:Begin:Ball"), 2u) << "a new matrix re-filters existing pairs";
}

// Records what DebugDraw describes.
class DrawLog : public engine::PhysicsDebugSink {
public:
    void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4&) override { ++lines; }
    void DrawBox(const glm::vec3& c, const glm::vec3& h, const glm::quat&, const glm::vec4& colour) override {
        boxes.push_back({c, h, colour});
    }
    void DrawSphere(const glm::vec3&, float, const glm::vec4& colour) override { spheres.push_back(colour); }
    void DrawCapsule(const glm::vec3& a, const glm::vec3& b, float, const glm::vec4&) override {
        // The distance between the two end points, which are the centres of the caps, so the
        // radius is not part of it.
        capsuleLength = glm::distance(a, b);
    }
    struct Box {
        glm::vec3 center, half;
        glm::vec4 colour;
    };
    std::vector<Box> boxes;
    std::vector<glm::vec4> spheres;
    // Negative until a capsule is drawn, so a DebugDraw that skips capsules fails the length
    // check.
    float capsuleLength = -1.f;
    int lines = 0;
};

// The zone's half size is 1 m on each axis; the scale of 2 along x makes it (2, 1, 1). Its centre
// offset lies along y, where the scale is 1, so it stays at (0, 1, 0).
TEST_F(Overlaps, DebugDrawDescribesEveryShapeInWorldSpaceWithTriggersInTheirOwnColour) {
    BoxCollider* zone = Zone();
    zone->SetCenter({0.f, 1.f, 0.f});
    zone->transform().SetLocalScale({2.f, 1.f, 1.f});
    Ball("Ball", 5.f)->object().AddComponent<RigidBody>();
    SceneObject* guard = world.Make("Guard");
    guard->AddComponent<engine::CapsuleCollider>()->SetHeight(3.f); // radius 0.5: caps 2 m apart
    // Gravity needs a step to give the ball a velocity, and without one there would be no line to
    // count.
    world.Step(0.02f);

    DrawLog draw;
    physics->DebugDraw(draw);
    ASSERT_EQ(draw.boxes.size(), 1u);
    EXPECT_EQ(draw.boxes[0].center, glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(draw.boxes[0].half, glm::vec3(2.f, 1.f, 1.f));
    EXPECT_EQ(draw.boxes[0].colour, engine::PhysicsDebugColours::kTrigger);
    EXPECT_EQ(draw.spheres, (std::vector<glm::vec4>{engine::PhysicsDebugColours::kDynamic}));
    // Height 3 less a radius of 0.5 at each end leaves 2.
    EXPECT_FLOAT_EQ(draw.capsuleLength, 2.f);
    EXPECT_EQ(draw.lines, 1) << "the falling ball's velocity";
}

} // namespace
} // namespace physics_test
