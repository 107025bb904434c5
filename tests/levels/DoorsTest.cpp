// Doors that open for door openers, and obstacles that cut the navigation mesh only once settled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/DoorOpener.h"
#include "levels/DoorZone.h"
#include "levels/NavMeshObstacleSetup.h"
#include "levels/WalkableArea.h"
#include "platform/anim/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Tweens.h"

using engine::SceneObject;
using engine::testing::TestWorld;

namespace {

// Moves walkers, an obstacle and a growing floor through simulated frames and checks when a door
// or the navigation mesh changes. A door zone reacts to whoever overlaps its box by setting
// animator triggers, and the trigger names collect in `fired` in the order they came, so one
// vector tells the door's whole history. The mesh tests build the mesh first, then query it with
// paths and point samples before and after the change. Delays are tested just short of and just
// past their end, so the order of moves and runs matters.
constexpr glm::vec3 kInside{0.f, 0.f, 0.f};
constexpr glm::vec3 kOutside{8.f, 0.f, 0.f};

class Doorway : public ::testing::Test {
protected:
    Doorway() {
        world.physics();
        SceneObject* door = world.Make("Door");
        // The box reaches 1 m from the origin in x and z. A walker of radius 0.3 therefore touches
        // it while its centre is within 1.3 m along x: 0 and 0.5 are inside, 8 and -8 are well
        // clear.
        door->AddComponent<engine::BoxCollider>()->SetSize({2.f, 3.f, 2.f});
        auto* animator = door->AddComponent<engine::Animator>();
        animator->TriggerSet.Subscribe([this](const std::string& name) { fired.push_back(name); });
        zone = door->AddComponent<DoorZone>();
        zone->Configure(animator);
    }

    // The body is kinematic, so a walker stays where SetPosition puts it. Passing false for
    // `opener` leaves out the DoorOpener, which gives a body that overlaps the door without
    // counting for it.
    SceneObject* Walker(const char* name, const glm::vec3& at, bool opener = true) {
        SceneObject* o = world.Make(name);
        o->transform().SetPosition(at);
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        if (opener) o->AddComponent<DoorOpener>();
        return o;
    }

    TestWorld world;
    DoorZone* zone = nullptr;
    std::vector<std::string> fired;
};

using Fired = std::vector<std::string>;

TEST_F(Doorway, OpensForAnOpenerAndClosesOneAndAHalfSecondsAfterItLeaves) {
    // The stranger stands in the doorway for the whole test: it must neither open the door nor
    // hold it open once Ann has gone.
    Walker("Stranger", kInside, /*opener=*/false);
    SceneObject* ann = Walker("Ann", kOutside);
    world.RunFrames(3);
    EXPECT_TRUE(fired.empty());

    ann->transform().SetPosition(kInside);
    world.RunFrames(3);
    EXPECT_TRUE(zone->isOpen());
    ann->transform().SetPosition(kOutside);
    // 1.4 s is short of the 1.5 s delay, so no "Close" yet; the 0.2 s that follow bring it to 1.6
    // s and past it.
    world.RunFor(1.4f);
    EXPECT_EQ(fired, (Fired{"Open"}));
    world.RunFor(0.2f);
    EXPECT_FALSE(zone->isOpen());
    EXPECT_EQ(fired, (Fired{"Open", "Close"}));
}

TEST_F(Doorway, AnOpenerBackWithinTheDelayKeepsItOpen) {
    SceneObject* ann = Walker("Ann", kInside);
    world.RunFrames(3);
    // Ann is out for 1 s and back for 0.2 s, three times over. A close left running from her first
    // exit would fire at 1.5 s, during her second absence, and put a "Close" into `fired`; her
    // return has to cancel it.
    for (int i = 0; i < 3; ++i) {
        ann->transform().SetPosition(kOutside);
        world.RunFor(1.f);
        ann->transform().SetPosition(kInside);
        world.RunFor(0.2f);
    }
    // Longer than the delay, so a close still pending from the last exit would have fired by now.
    world.RunFor(2.f); // standing in it
    EXPECT_TRUE(zone->isOpen());
    EXPECT_FALSE(zone->closePending());
    EXPECT_EQ(fired, (Fired{"Open"}));
}

// An exit starts the close whether or not somebody else is still inside. The door shuts 1.5 s
// after Ann goes, and Bob, still overlapping it, opens it again within the remaining 0.1 s, hence
// the second "Open".
TEST_F(Doorway, TwoInTheDoorwayOneLeavingItClosesAndTheOtherReopensItAtOnce) {
    SceneObject* ann = Walker("Ann", kInside);
    Walker("Bob", {0.5f, 0.f, 0.f});
    world.RunFrames(3);
    ann->transform().SetPosition(kOutside);
    world.RunFor(1.6f);
    EXPECT_EQ(fired, (Fired{"Open", "Close", "Open"}));
    EXPECT_TRUE(zone->isOpen());
}

TEST_F(Doorway, EachLeaverStartsTheCloseAfreshSoItShutsOneAndAHalfSecondsAfterTheLastOne) {
    SceneObject* ann = Walker("Ann", kInside);
    SceneObject* bob = Walker("Bob", {0.5f, 0.f, 0.f});
    world.RunFrames(3);
    EXPECT_EQ(zone->Layer(), "Default");
    EXPECT_EQ(zone->object().layer(), engine::PhysicsLayers::NameToLayer("Default"));
    ann->transform().SetPosition(kOutside);
    world.RunFor(1.f);
    bob->transform().SetPosition({-8.f, 0.f, 0.f});
    // A timer kept from Ann's exit would have shut the door at 1.5 s. Bob's exit at 1 s moves the
    // end to 2.5 s, so it is open at 2.3 s and shut at 2.6 s.
    world.RunFor(1.3f); // 2.3 s after Ann left, 1.3 s after Bob
    EXPECT_TRUE(zone->isOpen());
    EXPECT_EQ(fired, (Fired{"Open"}));
    world.RunFor(0.3f);
    EXPECT_FALSE(zone->isOpen());
    EXPECT_EQ(fired, (Fired{"Open", "Close"}));
}

// A door that says no: openers neither open it on entering nor by standing in it.
class LockedDoorZone : public DoorZone {
public:
    bool CanOpen() const override { return false; }
};

// Builds its own door because the Doorway fixture creates a plain DoorZone in its constructor. Ann
// stands inside for a second, long enough for both entering and staying to be refused, then stays
// away for 2 s, longer than the close delay, so a close started by her exit would show up.
TEST(LockedDoor, NeverOpensAndLeavingItClosesNothing) {
    TestWorld world;
    world.physics();
    SceneObject* door = world.Make("Door");
    door->AddComponent<engine::BoxCollider>()->SetSize({2.f, 3.f, 2.f});
    auto* animator = door->AddComponent<engine::Animator>();
    Fired fired;
    animator->TriggerSet.Subscribe([&](const std::string& name) { fired.push_back(name); });
    auto* zone = door->AddComponent<LockedDoorZone>();
    zone->Configure(animator);
    SceneObject* ann = world.Make("Ann");
    ann->transform().SetPosition(kInside);
    ann->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    ann->AddComponent<engine::RigidBody>()->SetKinematic(true);
    ann->AddComponent<DoorOpener>();
    world.RunFor(1.f);
    ann->transform().SetPosition(kOutside);
    world.RunFor(2.f);
    EXPECT_FALSE(zone->isOpen());
    EXPECT_TRUE(fired.empty());
}

TEST_F(Doorway, ACustomerWalkingThroughOpensItAndItShutsBehindHer) {
    engine::NavigationWorld& nav = world.navigation();
    SceneObject* floor = world.Make("Floor");
    // The box is 1 m thick, so its centre at -0.5 puts the walking surface at y = 0, the height of
    // the customer and her destination.
    floor->transform().SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({24.f, 1.f, 24.f});
    floor->AddComponent<engine::NavSurface>();
    nav.Build("Yard");
    // As the customer templates have her: a bodiless capsule on the characters' layer.
    SceneObject* customer = world.Make("Customer");
    customer->SetLayer(engine::PhysicsLayers::NameToLayer("Character"));
    customer->transform().SetPosition({-6.f, 0.f, 0.f});
    customer->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    customer->AddComponent<DoorOpener>();
    auto* agent = customer->AddComponent<engine::NavAgent>();
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
    ASSERT_TRUE(world.RunUntil([&] { return zone->isOpen(); }, 10.f));
    // Her capsule of radius 0.3 first touches the box face at x = -1 when her centre is at -1.3.
    // The tolerance covers the frames that pass before the zone reacts.
    EXPECT_NEAR(customer->transform().position().x, -1.3f, 0.5f) << "opened as she reached it";
    ASSERT_TRUE(world.RunUntil([&] { return !zone->isOpen(); }, 10.f));
    // She leaves the box at about x = 1.3 and walks on during the delay, so the door must not shut
    // until she is well past it.
    EXPECT_GT(customer->transform().position().x, 2.f);
    EXPECT_EQ(fired, (Fired{"Open", "Close"}));
}

TEST(NavMeshObstacleSetup, OffAtWakeOnTwoSecondsAfterStartAndTheMeshGoesAroundIt) {
    TestWorld world;
    engine::NavigationWorld& nav = world.navigation();
    SceneObject* floor = world.Make("Floor");
    floor->transform().SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({24.f, 1.f, 24.f});
    floor->AddComponent<engine::NavSurface>();
    nav.Build("Yard");

    SceneObject* station = world.Make("Station");
    // Kept inactive while it is put together, so the obstacle is present and sized before the
    // setup component wakes and switches it off.
    station->SetActive(false);
    station->transform().SetPosition({0.f, 1.f, 0.f});
    auto* obstacle = station->AddComponent<engine::NavObstacle>();
    // Raised by 1 m, the obstacle spans y 0 to 2, x -0.5 to 0.5 and z -4 to 4. The floor runs to
    // 12 either way in z, which leaves a way round both ends.
    obstacle->SetSize({1.f, 2.f, 8.f});
    station->AddComponent<NavMeshObstacleSetup>();
    station->SetActive(true);
    EXPECT_FALSE(obstacle->enabled());

    const glm::vec3 from(-6.f, 0.f, 0.f), to(6.f, 0.f, 0.f);
    std::vector<glm::vec3> corners;
    world.RunFor(1.9f);
    EXPECT_FALSE(obstacle->enabled());
    nav.FindPath(from, to, corners);
    // Two corners are just the start and the end; a detour needs at least one more between them.
    EXPECT_EQ(corners.size(), 2u) << "straight across while it is off";

    world.RunFor(0.2f);
    EXPECT_TRUE(obstacle->enabled());
    world.RunFrames(3); // the tiles it touches are rebuilt
    nav.FindPath(from, to, corners);
    EXPECT_GE(corners.size(), 3u) << "around it once it is on";
    // The search radius of 0.3 is smaller than the obstacle's half width of 0.5, so mesh beside
    // the hole cannot satisfy the query.
    EXPECT_FALSE(nav.SamplePosition({0.f, 0.f, 0.f}, 0.3f));
}

TEST(WalkableArea, AnAreaThatGrowsInJoinsTheMeshOnceFullAndLeavesItWhenHidden) {
    TestWorld world;
    engine::NavigationWorld& nav = world.navigation();
    SceneObject* yard = world.Make("Yard");
    yard->transform().SetPosition({0.f, -0.5f, 0.f});
    yard->AddComponent<engine::BoxCollider>()->SetSize({10.f, 1.f, 10.f});
    yard->AddComponent<engine::NavSurface>();
    nav.Build("Yard");
    const int builtAtLoad = nav.builds();

    // A field beside the yard, hidden until bought, as a map area is.
    SceneObject* field = world.Make("Field");
    field->SetActive(false);
    // The yard ends at x = 5 and the field covers 5 to 15, so the two floors meet edge to edge
    // once the field has its full size.
    field->transform().SetPosition({10.f, 0.f, 0.f});
    SceneObject* ground = world.Make("Ground", field);
    ground->transform().SetLocalPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({10.f, 1.f, 10.f});
    ground->AddComponent<engine::NavSurface>();
    auto* area = field->AddComponent<WalkableArea>();
    const glm::vec3 inField(10.f, 0.f, 0.f);
    EXPECT_FALSE(nav.SamplePosition(inField, 0.5f));

    // Revealed: it grows from nothing over a second, like UnlockableMapZone does.
    field->transform().SetLocalScale(glm::vec3(0.f));
    field->SetActive(true);
    engine::Tweens::Scale(field->transform(), 1.f, 1.f);
    world.RunFor(0.9f);
    EXPECT_FALSE(area->joined());
    // The build count shows that nothing was built during the growth; at 1.3 s it must have risen
    // by exactly one, not once per frame of scaling.
    EXPECT_EQ(nav.builds(), builtAtLoad) << "no mesh of a half-grown floor";
    world.RunFor(0.4f);
    EXPECT_TRUE(area->joined());
    EXPECT_EQ(nav.builds(), builtAtLoad + 1);
    EXPECT_TRUE(nav.SamplePosition(inField, 0.5f));
    std::vector<glm::vec3> corners;
    // A complete path from the yard proves that the two floors are joined across their shared
    // edge, not just that the field has mesh of its own.
    EXPECT_EQ(nav.FindPath({-3.f, 0.f, 0.f}, inField, corners), engine::NavPathStatus::Complete);

    field->SetActive(false);
    world.Step();
    EXPECT_FALSE(nav.SamplePosition(inField, 0.5f));
}

} // namespace
