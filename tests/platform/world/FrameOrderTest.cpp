// The order of one frame's phases, as components, routines, tweens and frame systems see it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/testing/TestWorld.h"
#include "platform/time/FrameSystem.h"
#include "platform/tween/Tweens.h"

using engine::Component;
using engine::Routine;
using engine::testing::TestWorld;

namespace {

// Runs single frames of a test world and compares the order in which hooks were reached. Phases
// records a component's hooks and its routine, Recorder records a frame system's, and a tween
// callback adds its own entry, all into the one g_log. The log is global and outlives each world,
// so a test that reads it has to clear it first and again before each frame it checks separately.
std::vector<std::string> g_log;

class Phases : public Component {
public:
    void OnStart() override { g_log.push_back("start"); }
    void OnPhysicsTick(float) override { g_log.push_back("physics-tick"); }
    void OnTick(float) override { g_log.push_back("tick"); }
    void OnLateTick(float) override { g_log.push_back("late-tick"); }
    void OnDestroy() override { g_log.push_back("destroy"); }
    // Waits before it logs, so starting it writes nothing and each later frame adds one "routine".
    Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
            g_log.push_back("routine");
        }
    }
    int loops = 0;
    // Counts before it waits, so the start itself already makes loops 1 and each frame adds one
    // more.
    Routine Counting() {
        for (;;) {
            ++loops;
            co_await engine::NextFrame();
        }
    }
};

class Recorder : public engine::FrameSystem {
public:
    void BeginFrame() override { g_log.push_back("begin"); }
    void FixedStep(float) override { g_log.push_back("physics-step"); }
    void AfterTick(float) override { g_log.push_back("after-tick"); }
    void AfterRoutines(float, float) override { g_log.push_back("after-routines"); }
    void AfterLateTick(float) override { g_log.push_back("after-late-tick"); }
    void EndFrame() override { g_log.push_back("end"); }
};

constexpr float kStep = 0.02f; // one fixed step per frame

TEST(FrameOrder, FixedStepsThenStartTickRoutinesTweensLateTickDestructionAndStartBeforeThePhysicsTick) {
    TestWorld world;
    world.Own(std::make_unique<Recorder>()); // after the tween manager: sees tweens done
    g_log.clear();
    auto* p = world.Make("P")->AddComponent<Phases>();
    p->StartRoutine(p->EveryFrame());
    // A zero-length tween finishes in the first frame that updates it, which puts "tween" in the
    // first log and keeps it out of the second.
    engine::Tweens::Move(p->transform(), glm::vec3(1.f), 0.f).OnComplete([] { g_log.push_back("tween"); });
    world.Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "start", "physics-tick", "physics-step", "tick", "after-tick",
                                               "routine", "tween", "after-routines", "late-tick", "after-late-tick",
                                               "end"}));
    g_log.clear();
    // Destruction is deferred: the object still gets each phase of the coming frame, and "destroy"
    // lands between "after-late-tick" and "end". "start" is missing this time because it runs once
    // per component.
    engine::Destroy(&p->object());
    world.Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "physics-tick", "physics-step", "tick", "after-tick", "routine",
                                               "after-routines", "late-tick", "after-late-tick", "destroy", "end"}));
}

TEST(FrameOrder, AComponentMadeDuringAFrameStartsAtTheNextFixedStepBeforeItsPhysicsTick) {
    TestWorld world;
    g_log.clear();
    world.Step(kStep);
    world.Make("Late")->AddComponent<Phases>();
    world.Step(kStep);
    // No Recorder is owned here, so the first two entries come from the component itself. The size
    // is asserted first because indexing a shorter log would be undefined.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], "start");
    EXPECT_EQ(g_log[1], "physics-tick");
}

TEST(FrameOrder, DestroyingAComponentEndsItsRoutinesAndLeavesItsObject) {
    TestWorld world;
    engine::SceneObject* o = world.Make("Keeps");
    auto* p = o->AddComponent<Phases>();
    const engine::RoutineHandle h = p->StartRoutine(p->Counting());
    world.RunFrames(2);
    // One pass at the start plus one for each of the two frames: 1 + 2 = 3.
    EXPECT_EQ(p->loops, 3);
    // Takes the component, not its object, so only the component goes. It is still there until the
    // step below carries the destruction out.
    engine::Destroy(p);
    world.Step();
    EXPECT_EQ(world.scene().routines().Count(), 0u);
    EXPECT_FALSE(world.scene().routines().IsRunning(h));
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(o->components().size(), 0u);
    world.RunFrames(2); // a routine left running would touch the freed component here (ASan)
}

} // namespace
