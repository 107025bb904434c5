// The idle assistant: which wait point it stands by, and its collider on the way in and out.
#include "AssistantFixture.h"

#include "assistants/DeliverResourcesState.h"
#include "assistants/IdleState.h"

namespace {

class Idle : public AssistantTest {};

struct NearestCase {
    const char* name;
    glm::vec3 from;
    std::vector<glm::vec3> points;
    size_t expected;
};

// In the third case the points lie 10, 5 and 5 from the start, so index 1 wins and the equal one
// after it does not replace it. In the fourth, 6 beats 6.5.
TEST_F(Idle, StandsWithinAUnitOfTheNearestWaitPointTiesGoingToTheEarlier) {
    const std::vector<NearestCase> cases = {
        {"nearest is the second", {0.f, 0.f, 0.f}, {{8.f, 0.f, 0.f}, {-4.f, 0.f, 0.f}, {0.f, 0.f, 9.f}}, 1},
        {"a tie keeps the earlier", {0.f, 0.f, 0.f}, {{5.f, 0.f, 0.f}, {-5.f, 0.f, 0.f}}, 0},
        {"a tie after a farther one", {2.f, 0.f, 2.f}, {{12.f, 0.f, 2.f}, {2.f, 0.f, 7.f}, {2.f, 0.f, -3.f}}, 1},
        {"straight distance, whatever the way", {0.f, 0.f, 0.f}, {{0.f, 0.f, 6.f}, {6.5f, 0.f, 0.f}}, 0},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r = MakeAssistant(c.from);
        std::vector<engine::Ref<engine::SceneObject>> points;
        for (glm::vec3 p : c.points) {
            engine::SceneObject* o = world->Make("WaitPoint");
            o->transform().SetPosition(p);
            points.emplace_back(o);
        }
        // The points must be known before Start(), as entering the state already picks the target
        // that is checked next.
        r.assistant->Init(points);
        auto* idle = AddState<IdleState>(r);
        Start(r, idle);
        const glm::vec3 chosen = c.points[c.expected];
        // The spot may lie up to 1 unit from the point, at the same height; the 1e-4 absorbs float
        // rounding.
        EXPECT_LE(glm::distance(idle->Target(), chosen), 1.f + 1e-4f);
        EXPECT_FLOAT_EQ(idle->Target().y, chosen.y);
        EXPECT_FALSE(r.collider->enabled());
        EXPECT_TRUE(RunUntil([&] { return Near(r, idle->Target(), 0.3f); }, 10.f));
        // The next case starts without this assistant. The old wait points stay in the world but
        // do not count, since each assistant is given its own list.
        engine::Destroy(&r.assistant->object());
        world->Step();
    }
}

TEST_F(Idle, SwitchesTheColliderOffOnEntryAndOnAgainOnLeaving) {
    Rig r = MakeAssistant({0.f, 0.f, 0.f});
    auto* idle = AddState<IdleState>(r);
    auto* work = AddState<DeliverResourcesState>(r);
    // Every shop queue is empty from the start: the way out is ready on the first frame.
    auto* leave = AddTransition<HasNoCustomersTransition>(r, work);
    idle->Configure({leave});
    Start(r, idle);
    // The way out is already open, yet Start() does not take it at once, so the collider can still
    // be seen off here.
    EXPECT_FALSE(r.collider->enabled());
    ASSERT_TRUE(RunUntil([&] { return r.assistant->CurrentState() == work; }, 1.f));
    EXPECT_TRUE(r.collider->enabled());
}

// Sees what the entry hook sees: the agent already on, the collider not yet off.
class WatchedIdle : public IdleState {
public:
    int hooks = 0;
    bool agentOnAtHook = false;
    bool colliderOnAtHook = false;

protected:
    // Runs inside Start(), so it records the state half way through the entry; a missing movement
    // or agent counts as off.
    void Enabled() override {
        ++hooks;
        const AIMovement* m = _movement.Get();
        agentOnAtHook = m && m->Agent() && m->Agent()->enabled();
        colliderOnAtHook = ColliderOn();
    }
};

TEST_F(Idle, EntrySwitchesTheAgentOnThenCallsItsHookThenSwitchesTheColliderOff) {
    Rig r = MakeAssistant({0.f, 0.f, 0.f});
    auto* idle = AddState<WatchedIdle>(r);
    auto* work = AddState<DeliverResourcesState>(r);
    auto* leave = AddTransition<HasNoCustomersTransition>(r, work);
    idle->Configure({leave});
    // Both start out opposite to what idling needs, so the checks below show that the entry itself
    // switches them, and in which order.
    r.movement->Disable();
    r.collider->SetEnabled(true);
    Start(r, idle);
    EXPECT_EQ(idle->hooks, 1);
    EXPECT_TRUE(idle->agentOnAtHook);
    EXPECT_TRUE(idle->colliderOnAtHook);
    EXPECT_FALSE(r.collider->enabled());
    // Leaving does not call the hook again.
    ASSERT_TRUE(RunUntil([&] { return r.assistant->CurrentState() == work; }, 1.f));
    EXPECT_EQ(idle->hooks, 1);
}

TEST_F(Idle, WithNoWaitPointItStaysWhereItIs) {
    Rig r = MakeAssistant({3.f, 0.f, 3.f});
    auto* idle = AddState<IdleState>(r);
    // Init() is not called, so there are no wait points, and the assistant's own position serves
    // as the point to stand by.
    Start(r, idle);
    EXPECT_LE(glm::distance(idle->Target(), glm::vec3(3.f, 0.f, 3.f)), 1.f + 1e-4f);
}

} // namespace
