// The tutorial's step framework: what runs in one frame, what waits, and the misuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Errors.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenManager.h"
#include "tutorial/SequenceSteps.h"
#include "tutorial/TutorialCondition.h"
#include "tutorial/TutorialSteps.h"

namespace {

// An empty component that gives the steps a live scene object to run on while the world is
// stepped.
class Host : public engine::Component {};

class TutorialSteps : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    // Built from world, so it must stay declared after it: members are initialised in declaration
    // order.
    Host* host = world.Make("Tutorial")->AddComponent<Host>();
};

// The failure a step's error leaves behind in strict mode, taken so the frame goes on.
std::string TakeFailure() { return engine::errors::TakePendingFailures(); }

} // namespace

TEST_F(TutorialSteps, ASequenceWhoseSkipConditionIsCompleteRunsNothing) {
    auto done = MakeTutorialCondition();
    done->Complete();
    int runs = 0;
    // Steps are held by unique_ptr and cannot be copied, so the list is filled with push_back and
    // then moved into the sequence.
    SequenceSteps::Steps steps;
    steps.push_back(std::make_unique<ActionStep>([&] { ++runs; }));
    auto sequence = SequenceSteps::Create(*host, done, std::move(steps));
    sequence->Execute();
    EXPECT_TRUE(sequence->Completed());
    EXPECT_EQ(runs, 0);
}

TEST_F(TutorialSteps, ActionPointerAndShowStepsAndAWaitOnACompleteConditionAllRunInOneFrame) {
    auto done = MakeTutorialCondition();
    done->Complete();
    int runs = 0;
    SequenceSteps::Steps steps;
    steps.push_back(std::make_unique<ActionStep>([&] { ++runs; }));
    // This step and the next get null and an empty arrow list, and must still let the sequence
    // reach its end.
    steps.push_back(std::make_unique<PointerStep>(nullptr, std::vector<ITutorialArrow*>{}));
    steps.push_back(std::make_unique<ShowObjectStep>(nullptr, "ShowPlayer"));
    steps.push_back(std::make_unique<WaitConditionStep>(*host, done));
    auto sequence = SequenceSteps::Create(*host, std::move(steps));
    sequence->Execute();
    EXPECT_TRUE(sequence->Completed()) << "no frame passed";
    EXPECT_EQ(runs, 1);
}

TEST_F(TutorialSteps, AWaitEndsOnTheFrameAfterItsConditionCompletes) {
    auto later = MakeTutorialCondition();
    WaitConditionStep wait(*host, later);
    wait.Execute();
    // Several frames pass first, to show that the wait holds on the condition and not on a number
    // of frames.
    world.RunFrames(3);
    EXPECT_FALSE(wait.Completed());
    later->Complete();
    world.Step();
    EXPECT_TRUE(wait.Completed());
}

TEST_F(TutorialSteps, AnOpenStepOfOneSecondCompletesHalfASecondInWhileStillShrinking) {
    engine::SceneObject* station = world.Make("Station");
    station->transform().SetLocalScale(glm::vec3(2.f));
    // Switched off beforehand, so the active check below proves that Execute turned it on.
    station->SetActive(false);
    OpenObjectStep open(station, 1.f);
    open.Execute();
    EXPECT_TRUE(station->activeSelf());
    EXPECT_EQ(station->transform().localScale(), glm::vec3(0.f));
    EXPECT_THROW(open.Execute(), engine::InvalidOperationException) << "Already execute, while growing";
    world.RunUntil([&] { return open.Completed(); }, 2.f);
    // Compares the world's total time, not time since Execute, so any frames run before the step
    // would shift the result. Half of the 1 s duration gives 0.5.
    EXPECT_NEAR(world.clock().time(), 0.5, 0.05);
    EXPECT_GT(station->transform().localScale().x, 2.f) << "at its largest, shrinking back from here";
    // 0.5 s plus 0.6 s passes the full second, so the scale has settled back from its peak to the
    // 2 it had before opening.
    world.RunFor(0.6f);
    EXPECT_NEAR(station->transform().localScale().x, 2.f, 1e-3f);
}

TEST_F(TutorialSteps, ADelayRunAgainAfterItEndedStartsANewDelayAndARunningOneRefuses) {
    DelayStep delay(*host, 1.f);
    delay.Execute();
    EXPECT_THROW(delay.Execute(), engine::InvalidOperationException);
    world.RunUntil([&] { return delay.Completed(); }, 2.f);
    EXPECT_FALSE(delay.Executing());
    delay.Execute();
    // Completed keeps its value from the first run, so during a rerun only Executing tells whether
    // the delay is still going.
    EXPECT_TRUE(delay.Executing()) << "a new delay, its Completed already true";
    EXPECT_TRUE(delay.Completed());
    world.RunFor(1.1f);
    EXPECT_FALSE(delay.Executing());
}

TEST_F(TutorialSteps, ASequenceRunsOnceAndAnErrorInsideItEndsItUncompleted) {
    int after = 0;
    auto delay = std::make_unique<DelayStep>(*host, 5.f);
    // The raw pointer stays usable after the move because first owns the step from then on, so
    // first has to outlive each use of it.
    DelayStep* shared = delay.get();
    SequenceSteps::Steps inner;
    inner.push_back(std::move(delay));
    auto first = SequenceSteps::Create(*host, std::move(inner));
    first->Execute();
    EXPECT_THROW(first->Execute(), engine::InvalidOperationException) << "Already execute";

    // A second sequence runs the delay that is still waiting: its error ends this one.
    struct Borrowed : ITutorialStep {
        DelayStep* step;
        explicit Borrowed(DelayStep* s) : step(s) {}
        bool Completed() const override { return step->Completed(); }
        void Execute() override { step->Execute(); }
    };
    SequenceSteps::Steps steps;
    steps.push_back(std::make_unique<Borrowed>(shared));
    steps.push_back(std::make_unique<ActionStep>([&] { ++after; }));
    auto second = SequenceSteps::Create(*host, std::move(steps));
    second->Execute();
    // Running a sequence twice throws at the caller, but an error from a step inside it does not
    // come out of Execute: it is left pending. Taking it here also clears it before the world runs
    // on.
    EXPECT_NE(TakeFailure().find("Already execute"), std::string::npos);
    // 6 s outlasts the 5 s delay, so the borrowed step does report completion by the end. The
    // second sequence must still not resume, and the action after it must not run.
    world.RunFor(6.f);
    EXPECT_FALSE(second->Completed());
    EXPECT_EQ(after, 0);
}
