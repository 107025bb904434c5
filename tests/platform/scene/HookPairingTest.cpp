// OnEnable/OnDisable stay paired on every path, and destroying at once is safe from any hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/testing/TestWorld.h"

using engine::Component;
using engine::SceneObject;
using engine::testing::TestWorld;

namespace {

// Global rather than kept in the components, because some cases destroy a component before its log
// is compared. Each test that uses these clears them first.
std::vector<std::string> g_log;
std::vector<std::string> g_faults;

// Logs its hooks and checks the pairing itself: enable only when off, disable only when on.
class Paired : public Component {
public:
    explicit Paired(std::string tag) : _tag(std::move(tag)) {}
    void OnWake() override {
        g_log.push_back(_tag + ".wake");
        Fire(onWake);
    }
    void OnEnable() override {
        g_log.push_back(_tag + ".enable");
        if (_on) g_faults.push_back(_tag + " enabled twice");
        // Set before the action fires: the action may switch the object off, and the nested
        // OnDisable must already see the component as on.
        _on = true;
        Fire(onEnable);
    }
    void OnDisable() override {
        g_log.push_back(_tag + ".disable");
        if (!_on) g_faults.push_back(_tag + " disabled without an enable");
        _on = false;
    }
    void OnTick(float) override { ++ticks; }
    bool on() const { return _on; }

    // One-shot actions run from inside the hook.
    std::function<void(Paired&)> onWake, onEnable;
    int ticks = 0;

private:
    // Empties the slot before running the action, so a hook entered again from inside it finds
    // nothing to run; without that, the off-and-on case would recurse without end. The action runs
    // from a local and no member is touched afterwards, since it may destroy this component.
    void Fire(std::function<void(Paired&)>& fn) {
        if (!fn) return;
        auto run = std::move(fn);
        fn = nullptr;
        run(*this);
    }

    std::string _tag;
    bool _on = false;
};

struct PairingCase {
    const char* name;
    // Decides whether wakes show up in `expected`: a component wakes on its first activation only,
    // so rows with true list no wake for A, B or C.
    bool wakeFirst; // the object has been active (and woken) once before the action
    // Arms component A (first on the object; B follows, C is on a child) before activation.
    std::function<void(Paired& a, Paired& b, SceneObject& o, SceneObject& child)> arm;
    std::vector<std::string> expected; // log from the activation on
};

class HookPairing : public ::testing::TestWithParam<PairingCase> {};

TEST_P(HookPairing, EveryDisableFollowsAnEnableOfTheSameComponent) {
    const PairingCase& tc = GetParam();
    g_log.clear();
    g_faults.clear();
    TestWorld world;
    SceneObject* o = world.Make("O");
    SceneObject* child = world.Make("Child", o);
    // Switched off before the components are added, so their hooks hold back until the test
    // activates the object.
    o->SetActive(false);
    auto* a = o->AddComponent<Paired>("A");
    auto* b = o->AddComponent<Paired>("B");
    child->AddComponent<Paired>("C");
    // One action destroys the object at once, after which `o` must not be used; the Ref then reads
    // as null.
    engine::Ref<SceneObject> ref(o);
    // Comes before arm, so this round uses up the wakes without setting off the armed action.
    if (tc.wakeFirst) {
        o->SetActive(true);
        o->SetActive(false);
    }
    g_log.clear();
    tc.arm(*a, *b, *o, *child);
    o->SetActive(true);
    // Compared before any frame runs, so the disables from the later destruction are not part of
    // `expected`.
    EXPECT_EQ(g_log, tc.expected);
    world.RunFrames(2);
    if (SceneObject* alive = ref.Get()) engine::Destroy(alive);
    world.Step();
    // Covers the whole life of the components, including the frames and the destruction after the
    // log was compared.
    EXPECT_EQ(g_faults, std::vector<std::string>{});
}

// Activation goes through the object's own components in the order they were added, then on to its
// child's.
const std::vector<std::string> kAll = {"A.enable", "B.enable", "C.enable"};

INSTANTIATE_TEST_SUITE_P(
    Paths, HookPairing,
    ::testing::Values(
        PairingCase{"EnableTurnsItsObjectOffAfterAWake", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        // B and C were not reached when A switched the object off, so they must
                        // get neither an enable nor a disable.
                        a.onEnable = [](Paired& self) { self.object().SetActive(false); };
                    },
                    {"A.enable", "A.disable"}},
        PairingCase{"EnableTurnsItsObjectOffOnTheFirstActivation", false,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        a.onEnable = [](Paired& self) { self.object().SetActive(false); };
                    },
                    {"A.wake", "A.enable", "A.disable"}},
        PairingCase{"WakeTurnsItsObjectOff", false,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        // A woke but was not enabled yet. Its enable must be dropped, and no
                        // disable may follow.
                        a.onWake = [](Paired& self) { self.object().SetActive(false); };
                    },
                    {"A.wake"}},
        PairingCase{"EnableTurnsItsObjectOffAndOnAgain", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        a.onEnable = [](Paired& self) {
                            // The inner SetActive(true) enables A, B and C itself. When control
                            // returns to the outer activation, it must not enable B and C a second
                            // time.
                            self.object().SetActive(false);
                            self.object().SetActive(true);
                        };
                    },
                    {"A.enable", "A.disable", "A.enable", "B.enable", "C.enable"}},
        PairingCase{"EnableAddsAComponentThatTheActivationReachesLater", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        // N wakes and is enabled inside AddComponent, as its object is already
                        // active, which puts it ahead of B in the log. The outer activation then
                        // comes to N and has to pass over it.
                        a.onEnable = [](Paired& self) { self.object().AddComponent<Paired>("N"); };
                    },
                    {"A.enable", "N.wake", "N.enable", "B.enable", "C.enable"}},
        PairingCase{"EnableDisablesALaterComponent", true,
                    [](Paired& a, Paired& b, SceneObject&, SceneObject&) {
                        // Capturing the reference by reference binds to the component itself, so
                        // it stays valid after arm returns. B is disabled before its turn and logs
                        // nothing at all.
                        a.onEnable = [&b](Paired&) { b.SetEnabled(false); };
                    },
                    {"A.enable", "C.enable"}},
        PairingCase{"EnableDestroysItsObjectAtTheEndOfTheFrame", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        // Only queues the object, so the activation still runs to its end; the
                        // disables follow in a later step.
                        a.onEnable = [](Paired& self) { engine::Destroy(&self.object()); };
                    },
                    kAll},
        PairingCase{"EnableDestroysItsObjectAtOnce", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject&) {
                        // Unlike the queued case, this cuts the activation short: A gets its
                        // disable at once, and B and C are not enabled.
                        a.onEnable = [](Paired& self) { self.scene().DestroyImmediate(&self.object()); };
                    },
                    {"A.enable", "A.disable"}},
        PairingCase{"EnableTurnsTheChildOff", true,
                    [](Paired& a, Paired&, SceneObject&, SceneObject& child) {
                        a.onEnable = [&child](Paired&) { child.SetActive(false); };
                    },
                    {"A.enable", "B.enable"}}),
    [](const ::testing::TestParamInfo<PairingCase>& info) { return std::string(info.param.name); });

// Destroys another object, or its own, at once from inside the tick dispatch.
class Destroyer : public Component {
public:
    void OnTick(float) override {
        ++ticks;
        // exchange clears the target before the call, so the next tick does not destroy it again.
        // The call comes last because the target may be this component's own object.
        if (target) scene().DestroyImmediate(std::exchange(target, nullptr));
    }
    SceneObject* target = nullptr;
    int ticks = 0;
};

TEST(DestroyImmediate, DuringTheTickDispatchTicksEveryOtherComponentOnceAndFreesAfterTheFrame) {
    // Victim 0 has already ticked when D1 acts, 1 is D1 itself, and 2 and 3 are still waiting for
    // their tick.
    for (int victim = 0; victim < 4; ++victim) { // each position, the destroyer itself included
        TestWorld world;
        std::vector<Destroyer*> list;
        std::vector<engine::Ref<Destroyer>> refs;
        for (int i = 0; i < 4; ++i) {
            list.push_back(world.Make("D" + std::to_string(i))->AddComponent<Destroyer>());
            refs.emplace_back(list.back());
        }
        world.Step(); // all started
        list[1]->target = &list[victim]->object();
        world.Step();
        // Checked through the Ref, because list[victim] dangles by now; the loop below skips that
        // entry for the same reason.
        EXPECT_FALSE(refs[victim]) << "victim " << victim;
        for (int i = 0; i < 4; ++i) {
            if (i == victim) continue;
            // One tick from the starting step and one from the step with the destruction. A 1
            // would mean a component was skipped, a 3 that it was ticked twice.
            EXPECT_EQ(list[i]->ticks, 2) << "component " << i << ", victim " << victim;
        }
        EXPECT_EQ(world.scene().ObjectCount(), 3u);
        EXPECT_EQ(world.scene().ComponentCount(), 3u);
        // One more frame shows that the dispatch still runs once the victim has been removed.
        world.Step();
    }
}

TEST(DestroyImmediate, OutsideAFrameFreesAtOnce) {
    TestWorld world;
    SceneObject* o = world.Make("Gone");
    o->AddComponent<Destroyer>();
    world.scene().DestroyImmediate(o);
    EXPECT_EQ(world.scene().ObjectCount(), 0u);
    EXPECT_EQ(world.scene().ComponentCount(), 0u);
}

TEST(Destroying, AComponentQueuedForDestructionCannotBeEnabledAgain) {
    g_log.clear();
    g_faults.clear();
    TestWorld world;
    SceneObject* o = world.Make();
    auto* p = o->AddComponent<Paired>("P");
    auto* q = o->AddComponent<Paired>("Q");
    world.Step();
    p->SetEnabled(false);
    q->SetEnabled(false);
    // p is queued itself while q is only reached through its object; both ways must block
    // enabling. They stay allocated until the next Step, so the calls below are valid.
    engine::Destroy(p);
    engine::Destroy(o); // q goes with its object
    g_log.clear();
    p->SetEnabled(true);
    q->SetEnabled(true);
    EXPECT_FALSE(p->on());
    EXPECT_FALSE(q->on());
    world.Step();
    // Both were disabled before the log was cleared, so their destruction must not send a second
    // OnDisable.
    EXPECT_EQ(g_log, std::vector<std::string>{});
    EXPECT_EQ(g_faults, std::vector<std::string>{});
}

TEST(Misuse, AddingAComponentToAnObjectBeingDestroyedSaysWhatToCheck) {
    TestWorld world;
    SceneObject* o = world.Make("Doomed");
    engine::Destroy(o);
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // object and point to IsDestroying().
    try {
        o->AddComponent<Destroyer>();
        FAIL() << "expected a refusal";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'Doomed', which is being destroyed"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("IsDestroying()"), std::string::npos) << e.what();
    }
}

TEST(Misuse, DestroyingThroughAnotherWorldsSceneIsRefused) {
    TestWorld first;
    SceneObject* o = first.Make("Mine");
    TestWorld second;
    EXPECT_THROW(second.scene().Destroy(o), engine::InvalidOperationException);
    EXPECT_THROW(second.scene().DestroyImmediate(o), engine::InvalidOperationException);
    engine::Destroy(o); // the free function uses the object's own scene
    // The mark is set as soon as the object is queued, with no Step needed; the two refused calls
    // above left the object usable.
    EXPECT_TRUE(o->IsDestroying());
}

} // namespace
