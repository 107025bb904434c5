// The order of component hooks, which the game's rules rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/testing/TestWorld.h"

using engine::Component;
using engine::SceneObject;
using engine::testing::TestWorld;

namespace {

// Shared by the hooks of every class below, so the order of entries across objects is what the
// tests compare. It outlives each fixture, which is why SetUp empties it.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}
    void OnWake() override { g_log.push_back(_tag + ".wake"); }
    void OnEnable() override { g_log.push_back(_tag + ".enable"); }
    void OnStart() override { g_log.push_back(_tag + ".start"); }
    // Silent unless asked: a tick entry for each frame would otherwise land in the exact lists
    // compared below.
    void OnTick(float) override {
        if (logTicks) g_log.push_back(_tag + ".tick");
    }
    void OnDisable() override { g_log.push_back(_tag + ".disable"); }
    void OnDestroy() override { g_log.push_back(_tag + ".destroy"); }
    bool logTicks = false;

private:
    std::string _tag;
};

// Creates another object from its own OnTick, once.
class Spawner : public Component {
public:
    // The pointer doubles as the once-only guard, so the second frame returns at once.
    // "spawner.made" is logged after AddComponent returns, so entries ahead of it ran inside that
    // call.
    void OnTick(float) override {
        if (spawned) return;
        spawned = object().scene().CreateObject("Spawned")->AddComponent<Probe>("S");
        spawned->logTicks = true;
        g_log.push_back("spawner.made");
    }
    Probe* spawned = nullptr;
};

class Lifecycle : public ::testing::Test {
protected:
    // The world member is built before SetUp runs, so this also drops anything logged while
    // building it, or after the previous test's last check.
    void SetUp() override { g_log.clear(); }
    TestWorld world;
};

TEST_F(Lifecycle, WakeAndEnableInterleaveAndStartWaitsForTheNextUpdate) {
    SceneObject* o = world.Make();
    o->AddComponent<Probe>("A");
    o->AddComponent<Probe>("B");
    // No frame has run yet: both hooks fire inside AddComponent, and A is already enabled by the
    // time B wakes.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.wake", "A.enable", "B.wake", "B.enable"}));
    world.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.wake", "A.enable", "B.wake", "B.enable", "A.start", "B.start"}));
}

TEST_F(Lifecycle, InactiveObjectGetsNothingUntilActivatedThenInterleaves) {
    SceneObject* parent = world.Make("Parent");
    // Only the parent is switched off. The child's own flag is left alone, so its probe stays
    // quiet purely because of the object above it.
    parent->SetActive(false);
    SceneObject* child = world.Make("Child", parent);
    parent->AddComponent<Probe>("P");
    child->AddComponent<Probe>("C");
    world.Step();
    EXPECT_TRUE(g_log.empty());
    parent->SetActive(true);
    // Activation goes down the tree, finishing wake and enable on the parent before the child gets
    // either.
    EXPECT_EQ(g_log, (std::vector<std::string>{"P.wake", "P.enable", "C.wake", "C.enable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "C.disable");
    parent->SetActive(true);
    EXPECT_EQ(g_log.back(), "C.enable"); // woken once only
    world.Step();
    EXPECT_EQ(g_log.back(), "C.start");
}

TEST_F(Lifecycle, DisabledComponentWakesButDoesNotEnableOrStartOrTick) {
    SceneObject* o = world.Make();
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>("A");
    // Has to happen while the object is inactive. On an active object AddComponent would already
    // have run OnEnable, as the first test shows.
    p->SetEnabled(false);
    p->logTicks = true;
    o->SetActive(true);
    // Two frames, so that a start in the first or a tick in the second would both show up in the
    // log.
    world.RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.wake"}));
    p->SetEnabled(true);
    world.Step();
    // A component enabled between frames gets its start and its first tick in the same Step, start
    // first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.wake", "A.enable", "A.start", "A.tick"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringTickStartsNextFrameNotInsideTheCallThatMadeIt) {
    auto* spawner = world.Make("Spawner")->AddComponent<Spawner>();
    world.Step(); // spawner starts and makes the object in its first tick
    // S woke and was enabled inside the spawner's tick, yet has no start or tick entry although
    // the frame ran to its end. Both follow in the next Step.
    EXPECT_EQ(g_log, (std::vector<std::string>{"S.wake", "S.enable", "spawner.made"}));
    world.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"S.wake", "S.enable", "spawner.made", "S.start", "S.tick"}));
    EXPECT_NE(spawner->spawned, nullptr);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    SceneObject* parent = world.Make("Parent");
    SceneObject* child = world.Make("Child", parent);
    auto* p = parent->AddComponent<Probe>("P");
    child->AddComponent<Probe>("C");
    world.Step();
    g_log.clear();
    engine::Ref<Probe> ref(p);
    engine::Ref<SceneObject> childRef(child);
    // Only marks the object. Until the Step below, the Ref still converts to true and no hook has
    // run, so code later in the same frame can go on using it.
    engine::Destroy(parent);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(g_log.empty());
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->enabled(), engine::InvalidOperationException);
    // Unlike activation, teardown does not interleave: the whole subtree is disabled before the
    // first OnDestroy, and each pass takes the parent before the child.
    EXPECT_EQ(g_log, (std::vector<std::string>{"P.disable", "C.disable", "P.destroy", "C.destroy"}));
    EXPECT_EQ(world.scene().Find("Parent"), nullptr);
}

class Chain : public Component {
public:
    engine::SceneObject* next = nullptr;
    // Logs its own name before destroying `next`, so a nested destroy shows up after the entry of
    // the object that caused it.
    void OnDestroy() override {
        g_log.push_back(object().name() + ".destroy");
        if (next) object().scene().DestroyImmediate(next);
    }
};

TEST_F(Lifecycle, DestroyingParentAndChildTogetherAndImmediateDestroysFromOnDestroy) {
    SceneObject* parent = world.Make("Parent");
    SceneObject* child = world.Make("Child", parent);
    SceneObject* other = world.Make("Other");
    parent->AddComponent<Chain>()->next = other;
    child->AddComponent<Chain>();
    other->AddComponent<Chain>();
    // The child is reached twice, once by itself and once through its parent, but must log a
    // single destroy. Other is in neither request: it goes while Parent's OnDestroy is still
    // running.
    engine::Destroy(child); // listed before its parent
    engine::Destroy(parent);
    world.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Child.destroy", "Parent.destroy", "Other.destroy"}));
    EXPECT_TRUE(world.scene().roots().empty());
    EXPECT_EQ(world.scene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyImmediateOfAnObjectThatNeverWokeRunsNoHooks) {
    SceneObject* held = world.Make("Held");
    // Holding comes before AddComponent, which would otherwise wake the probe at once. With no
    // wake there is nothing to pair a disable or destroy with, so the log stays empty.
    held->HoldActivation();
    held->AddComponent<Probe>("H");
    engine::Ref<SceneObject> ref(held);
    world.scene().DestroyImmediate(held);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(g_log.empty());
    // One more frame, to show that nothing still queued refers to the object just removed.
    world.Step();
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = world.Make();
    auto* a = o->AddComponent<Probe>("A");
    o->AddComponent<Probe>("B");
    engine::Destroy(a);
    world.Step();
    EXPECT_NE(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o->components().size(), 1u);
    // Guards the index below: the size is unsigned, so taking 2 from a log of one entry would wrap
    // round to a huge index.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[g_log.size() - 2], "A.disable");
    EXPECT_EQ(g_log.back(), "A.destroy");
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
    auto* a = world.Make("A")->AddComponent<Probe>("A");
    auto* b = world.Make("B")->AddComponent<Probe>("B");
    // Uses up the start hooks, so that after the clear the second Step can log nothing but ticks.
    world.Step();
    a->logTicks = b->logTicks = true;
    g_log.clear();
    world.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.tick", "B.tick"}));
}

class Thrower : public Component {
public:
    void OnTick(float) override { throw engine::InvalidOperationException("boom"); }
};

TEST_F(Lifecycle, ThrowingHookIsReportedWithTheComponentNameAndTheFrameGoesOn) {
    world.Make("Bad")->AddComponent<Thrower>();
    auto* good = world.Make("Good")->AddComponent<Probe>("G");
    good->logTicks = true;
    ::testing::internal::CaptureStderr();
    // Step throws only once the frame is over, and its message carries the component type, object
    // name, hook and original text. Stderr is captured around it to keep the expected report out
    // of the test output.
    try {
        world.Step();
        FAIL() << "strict mode should fail the frame";
    } catch (const engine::StrictModeFailure& e) {
        EXPECT_NE(std::string(e.what()).find("Thrower on 'Bad' in OnTick"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
    }
    ::testing::internal::GetCapturedStderr();
    // Bad was made first and so ticks first; G.tick can be here only if the loop went on past the
    // exception.
    EXPECT_EQ(g_log.back(), "G.tick"); // the rest of the frame ran
}

TEST_F(Lifecycle, PersistentRootsSurviveDestroyNonPersistent) {
    SceneObject* keep = world.Make("Keep");
    SceneObject* child = world.Make("Child", keep);
    world.Make("Gone");
    engine::Scene::MarkPersistent(child); // marks the root
    world.scene().DestroyNonPersistent();
    world.Step();
    EXPECT_NE(world.scene().Find("Keep"), nullptr);
    EXPECT_EQ(world.scene().Find("Gone"), nullptr);
}

TEST_F(Lifecycle, FindAllSeesLiveActiveComponentsInCreationOrder) {
    auto* a = world.Make("A")->AddComponent<Probe>("A");
    SceneObject* off = world.Make("Off");
    off->AddComponent<Probe>("Off");
    off->SetActive(false);
    auto* b = world.Make("B")->AddComponent<Probe>("B");
    auto* c = world.Make("C")->AddComponent<Probe>("C");
    // No Step follows, so C is still waiting to be destroyed, yet the search must already leave it
    // out, just as it leaves out the inactive Off.
    engine::Destroy(c);
    EXPECT_EQ(engine::Scene::FindAll<Probe>(), (std::vector<Probe*>{a, b}));
}

} // namespace
