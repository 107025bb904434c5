// Walking on the navigation mesh: arrival callbacks, speeds, priorities and turning.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ai/AIMovement.h"
#include "ai/AvoidancePrioritySettings.h"
#include "platform/base/Errors.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestWorld.h"

namespace {

// Gives each test a fresh world with one flat floor and a built navigation mesh. GoogleTest
// constructs the fixture anew for every test, so no walker or walk carries over from one test to
// the next.
class Movement : public ::testing::Test {
protected:
    Movement() {
        engine::SceneObject* floor = world.Make("Floor");
        // The floor is 1 thick and centred at y -0.5, so its top lies at y 0, the height at which
        // the tests place walkers and their goals. It reaches from x -30 to 30, which leaves room
        // for the longest walk here, from -25 to 25.
        floor->transform().SetPosition({0.f, -0.5f, 0.f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({60.f, 1.f, 20.f});
        floor->AddComponent<engine::NavSurface>();
        // Built last, once the floor has its position, collider and surface, and before any walker
        // exists.
        world.navigation().Build("Yard");
    }

    // Puts a walker at the given point. The agent is added and given its stopping distance before
    // AIMovement joins the object, so the mover never exists here without an agent beside it.
    AIMovement* Walker(const glm::vec3& at, float stoppingDistance = 0.f) {
        engine::SceneObject* o = world.Make("Walker");
        o->transform().SetPosition(at);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetStoppingDistance(stoppingDistance);
        return o->AddComponent<AIMovement>();
    }

    engine::testing::TestWorld world;
};

// Being enabled is the sign of a walk in progress: off at first, on after Move, off again on
// arrival.
TEST_F(Movement, IsSwitchedOffUntilAMoveAndAgainOnArrival) {
    AIMovement* m = Walker({-3.f, 0.f, 0.f});
    EXPECT_FALSE(m->enabled());
    EXPECT_FLOAT_EQ(m->Agent()->speed(), 5.f);
    int arrivals = 0;
    m->Move({3.f, 0.f, 0.f}, m).OnComplete([&] { ++arrivals; });
    EXPECT_TRUE(m->enabled());
    EXPECT_FALSE(m->Completed());
    // Six units at speed 5 take 1.2 seconds plus speeding up, so the limit of 5 seconds is reached
    // only if the walk is stuck.
    ASSERT_TRUE(world.RunUntil([&] { return m->Completed(); }, 5.f));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(m->enabled());
    EXPECT_NEAR(m->transform().position().x, 3.f, 0.05f);
    // Runs on after the arrival so that a callback fired again on a later frame would be counted.
    world.RunFor(0.5f);
    EXPECT_EQ(arrivals, 1);
}

// The first walk is 12 units, at least 2.4 seconds at speed 5, so the second Move after half a
// second surely replaces a walk still under way.
TEST_F(Movement, ASecondMoveBeforeArrivalFiresOnlyTheSecondCallback) {
    AIMovement* m = Walker({-6.f, 0.f, 0.f});
    int first = 0, second = 0;
    m->Move({6.f, 0.f, 0.f}, m).OnComplete([&] { ++first; });
    world.RunFor(0.5f);
    m->Move({-6.f, 0.f, 2.f}, m).OnComplete([&] { ++second; });
    ASSERT_TRUE(world.RunUntil([&] { return m->Completed(); }, 10.f));
    // Leaves time for a late call of the replaced callback before the counts are read.
    world.RunFor(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Guards the order of steps on arrival: the finished callback has to be let go before it is
// called. Were it cleared afterwards, the callback set by the inner Move would be wiped out and
// back would never become true.
TEST_F(Movement, ACallbackThatStartsTheNextWalkKeepsIt) {
    AIMovement* m = Walker({-3.f, 0.f, 0.f});
    bool back = false;
    m->Move({0.f, 0.f, 0.f}, m).OnComplete([&] {
        m->Move({-3.f, 0.f, 0.f}, m).OnComplete([&] { back = true; });
    });
    // Waits for the flag rather than Completed, because the first arrival is only the halfway
    // point of this test.
    ASSERT_TRUE(world.RunUntil([&] { return back; }, 10.f));
    EXPECT_NEAR(m->transform().position().x, -3.f, 0.05f);
}

// The goal is at x 5 with a stopping distance of 1, so the walker must end between x 4 and 4.95.
// No callback is attached, so this walk needs no owner.
TEST_F(Movement, ArrivesStrictlyInsideAPositiveStoppingDistance) {
    AIMovement* m = Walker({-5.f, 0.f, 0.f}, 1.f);
    m->Move({5.f, 0.f, 0.f});
    ASSERT_TRUE(world.RunUntil([&] { return m->Completed(); }, 5.f));
    const float short_ = 5.f - m->transform().position().x;
    EXPECT_LT(short_, 1.f);
    EXPECT_GT(short_, 0.05f); // it stopped at the stopping distance, not on the spot
}

// Shows why a check of the form "remaining < stopping distance + smallest float" works for both
// kinds of distance. At 0.5 the addition rounds away and the check stays strict; at 0 the sum is
// still above 0, so a remaining distance of exactly 0 counts as arrived. The second expectation
// also fails if the processor is set to flush denormal floats to zero.
TEST_F(Movement, TheArrivalThresholdIsTheStoppingDistanceInFloatsAndZeroArrivesAtZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(0.5f + tiny, 0.5f);
    EXPECT_TRUE(0.f < 0.f + tiny);
    AIMovement* m = Walker({-2.f, 0.f, 0.f}, 0.f);
    m->Move({2.f, 0.f, 0.f});
    ASSERT_TRUE(world.RunUntil([&] { return m->Completed(); }, 5.f));
    // Compared exactly, without a tolerance, because with a stopping distance of 0 nothing but 0
    // may count as arrival.
    EXPECT_EQ(m->RemainingDistance(), 0.f);
}

// Stopping is not arriving: Completed stays false and the callback is dropped unheard.
TEST_F(Movement, StopDropsThePathAndTheCallback) {
    AIMovement* m = Walker({-5.f, 0.f, 0.f});
    bool called = false;
    m->Move({5.f, 0.f, 0.f}, m).OnComplete([&] { called = true; });
    world.RunFor(0.3f);
    m->Stop();
    // The walk needs about 2 seconds in all, so 3 more would have brought the walker to x 5. After
    // 0.3 seconds it can be no further than x -3.5, hence the check that it is still below 0.
    world.RunFor(3.f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(m->Completed());
    EXPECT_LT(m->transform().position().x, 0.f);
}

// A walk belongs to whoever asked for it: once that component is switched off or goes, its
// callback (which captures it) is dropped and the walk stops where it stands.
TEST_F(Movement, AWalkEndsUnheardWhenItsOwnerIsSwitchedOffOrGoes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*leave)(engine::Component& owner);
    };
    const Case cases[] = {
        {"the owner is disabled", [](engine::Component& o) { o.SetEnabled(false); }},
        {"the owner's object is deactivated", [](engine::Component& o) { o.object().SetActive(false); }},
        {"the owner is destroyed", [](engine::Component& o) { engine::Destroy(&o.object()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIMovement* m = Walker({-8.f, 0.f, 0.f});
        // The collider is only a convenient component to own the walk; nothing in this test
        // depends on its shape.
        auto* owner = world.Make("Owner")->AddComponent<engine::BoxCollider>();
        bool called = false;
        m->Move({8.f, 0.f, 0.f}, owner).OnComplete([&] { called = true; });
        EXPECT_EQ(m->WalkOwner(), owner);
        world.RunFor(0.5f);
        // From here on the owner may be destroyed, so the pointer is not used again.
        c.leave(*owner);
        world.RunFor(0.2f);
        EXPECT_FALSE(m->enabled()) << "the walk was stopped";
        EXPECT_EQ(m->WalkOwner(), nullptr);
        const float stoppedAt = m->transform().position().x;
        // The 16 units take at least 3.2 seconds, so 5 more would have completed a walk that was
        // still going. The half unit allowed below covers any slowing down after the stop.
        world.RunFor(5.f);
        EXPECT_FALSE(called);
        EXPECT_FALSE(m->Completed());
        EXPECT_LT(m->transform().position().x, stoppedAt + 0.5f) << "it did not walk on";
        // Removes this walker and runs a frame, so that the next case does not start with another
        // body standing at the same place.
        engine::Destroy(&m->object());
        world.Step();
    }
}

// Covers both sides of ownership: StopWalkOf ignores a component that did not ask for the walk,
// and a callback is refused when the walk has no owner.
TEST_F(Movement, StopWalkOfStopsOnlyTheOwnersWalkAndACallbackNeedsAnOwner) {
    AIMovement* m = Walker({-5.f, 0.f, 0.f});
    auto* owner = world.Make("Owner")->AddComponent<engine::BoxCollider>();
    auto* other = world.Make("Other")->AddComponent<engine::BoxCollider>();
    bool arrived = false;
    m->Move({5.f, 0.f, 0.f}, owner).OnComplete([&] { arrived = true; });
    m->StopWalkOf(other);
    EXPECT_TRUE(m->enabled()) << "another's walk is left alone";
    ASSERT_TRUE(world.RunUntil([&] { return arrived; }, 5.f));
    m->Move({-5.f, 0.f, 0.f}, owner);
    m->StopWalkOf(owner);
    EXPECT_FALSE(m->enabled());
    try {
        // Move without an owner is allowed, as other tests do it; attaching the callback is what
        // throws. The message has to name the walker's object so that the faulty caller can be
        // found.
        m->Move({0.f, 0.f, 0.f}).OnComplete([] {});
        ADD_FAILURE() << "a callback nobody owns was taken";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("AIMovement::OnComplete on AIMovement on 'Walker'"),
                  std::string::npos)
            << e.what();
    }
}

// The divisor is the base speed of 5, not the agent's current speed: at 8.5 units a second the
// result is 8.5 / 5 = 1.7, where dividing by the current speed would give 1.
TEST_F(Movement, NormalizedSpeedDividesByFiveWhateverTheSpeed) {
    AIMovement* m = Walker({-25.f, 0.f, 0.f});
    m->OnModificationUpdate(1.7f); // 5 x 1.7 = 8.5 units a second
    EXPECT_FLOAT_EQ(m->Agent()->speed(), 8.5f);
    m->Move({25.f, 0.f, 0.f});
    world.RunFor(2.f); // well past the acceleration, well before the slow-down near the end
    EXPECT_NEAR(glm::length(m->Agent()->velocity()), 8.5f, 1e-3f);
    EXPECT_NEAR(m->NormalizedSpeed(), 1.7f, 1e-3f);
}

// The bonus multiplies the upgraded speed: 5 x 2 x 1.5 = 15. A refused rate must leave that 15
// untouched, which is why the speed is checked again after each throw.
TEST_F(Movement, BonusSpeedMultipliesWithoutBeingKeptAndRefusesNonPositiveRates) {
    AIMovement* m = Walker({0.f, 0.f, 0.f});
    m->OnModificationUpdate(2.f);
    m->SetBonusSpeedRate(1.5f);
    EXPECT_FLOAT_EQ(m->Agent()->speed(), 15.f);
    for (float rate : {0.f, -1.f}) {
        try {
            m->SetBonusSpeedRate(rate);
            ADD_FAILURE() << "rate " << rate << " accepted";
        } catch (const engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "rate");
        }
        EXPECT_FLOAT_EQ(m->Agent()->speed(), 15.f);
    }
    m->OnModificationUpdate(1.f); // the upgrade rate alone again: the bonus was not kept
    EXPECT_FLOAT_EQ(m->Agent()->speed(), 5.f);
}

TEST_F(Movement, CalculateRemainingDistanceSumsTheCornerLegs) {
    AIMovement* m = Walker({-5.f, 0.f, 0.f});
    // Without a path there are no legs to add up, so the sum is 0.
    EXPECT_EQ(m->CalculateRemainingDistance(), 0.f);
    m->Move({5.f, 0.f, 0.f});
    // The path's corners are read only after a frame has run. Two corners make one straight leg of
    // about 10 units, and the tolerance of 0.3 takes in what was walked during that frame.
    world.Step();
    ASSERT_GE(m->Agent()->corners().size(), 2u);
    EXPECT_NEAR(m->CalculateRemainingDistance(), 10.f, 0.3f);
    EXPECT_NEAR(m->CalculateRemainingDistance(), m->RemainingDistance(), 0.01f);
}

// Halfway through the second the facing must lie strictly between start and goal. A steady quarter
// turn would give x about 0.71; the wide bounds of 0.1 and 0.99 leave the easing open.
TEST_F(Movement, LookTurnsTowardTheDirectionOverOneSecond) {
    AIMovement* m = Walker({0.f, 0.f, 0.f});
    m->Look({1.f, 0.f, 0.f});
    world.RunFor(0.5f);
    const glm::vec3 halfway = m->transform().forward();
    EXPECT_LT(halfway.x, 0.99f);
    EXPECT_GT(halfway.x, 0.1f);
    world.RunFor(0.6f);
    EXPECT_NEAR(m->transform().forward().x, 1.f, 1e-3f);
}

TEST_F(Movement, AMoveEndsATurnStillUnderWay) {
    AIMovement* m = Walker({0.f, 0.f, 0.f});
    m->Look({1.f, 0.f, 0.f});
    world.RunFor(0.3f);
    const glm::vec3 turned = m->transform().forward();
    // Makes sure that the turn was unfinished when the walk began, as the test would prove nothing
    // otherwise.
    ASSERT_LT(turned.x, 0.99f);
    m->Move({-6.f, 0.f, 0.f});
    // Still inside the turn's second: had it gone on it would face almost +x by now; the walk
    // turns the character back through +z toward -x instead.
    world.RunFor(0.6f);
    EXPECT_LT(m->transform().forward().x, turned.x) << "the turn went on after the walk began";
}

// Walker number i gets priority i, and the 101st starts again at 0. This holds only if the count
// begins at 0 for this test, whatever walkers earlier tests made.
TEST_F(Movement, AvoidancePrioritiesGoRoundZeroToNinetyNine) {
    std::vector<int> priorities;
    for (int i = 0; i < 101; ++i) priorities.push_back(Walker({0.f, 0.f, 0.f})->Agent()->avoidancePriority());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(priorities[static_cast<size_t>(i)], i);
    EXPECT_EQ(priorities[100], 0);
}

} // namespace

// Two walkers sent to places closer together than they are wide (neighbours in a queue) lean on
// each other and come to a halt a hand's breadth off their places: a walk that accepts that ends
// there instead of never, and one that does not keeps walking.
TEST_F(Movement, AWalkThatEndsOnceStillEndsWhereTheWalkerIsLeanedToAHalt) {
    AIMovement* a = Walker({-4.f, 0.f, 0.f});
    AIMovement* b = Walker({4.f, 0.f, 0.f});
    // With a radius of 0.5, for example, the places are 0.8 apart at x -0.4 and 0.4, while the
    // bodies already touch at -0.5 and 0.5, so each stays 0.1 short.
    const float apart = 2.f * a->Agent()->radius() - 0.2f; // each comes to a halt about 0.1 m off
    bool aArrived = false, bArrived = false;
    // The 0.25 accepted here is more than the 0.1 left over, so a can finish. b gets the same kind
    // of walk without WithinOnceStill, which makes that call the only difference between them.
    a->Move({-0.5f * apart, 0.f, 0.f}, a).WithinOnceStill(0.25f).OnComplete([&] { aArrived = true; });
    b->Move({0.5f * apart, 0.f, 0.f}, b).OnComplete([&] { bArrived = true; });
    EXPECT_TRUE(world.RunUntil([&] { return aArrived; }, 10.f)) << "a at x " << a->transform().position().x;
    EXPECT_FALSE(bArrived) << "b never stood on its place and was not told it may stop short";
}
