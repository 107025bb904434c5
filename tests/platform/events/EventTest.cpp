/*
 * Checks how an event behaves when handlers are added, removed, destroyed or throw, including in
 * the middle of a raise. Handlers write numbers or words to a log or counter that outlives them,
 * and comparing a whole log shows both which handlers ran and in what order. Several tests raise
 * more than once, because a change made during one raise may only show its full effect in the
 * next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Errors.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/testing/TestWorld.h"

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    // The id fills the hundreds and the value the rest, so one number names both: listener 2
    // hearing 6 logs 206. Values need to stay below 100 for that.
    void On(int v) { log->push_back(id * 100 + v); }
};

TEST(Event, RaisesInSubscriptionOrderAndMatchesObjectAndMethod) {
    engine::Event<int> e;
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&b, &Listener::On);
    e.Raise(5);
    e.Unsubscribe(&a, &Listener::On);
    e.Raise(6);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 206}));
    e.Unsubscribe(&a, &Listener::On); // not subscribed: nothing happens
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlersRemovedDuringARaiseAreSkippedAndAddedOnesWait) {
    engine::Event<> e;
    std::vector<std::string> log;
    // Captured by reference below, so the first handler sees the token even though it is assigned
    // after that handler was subscribed.
    engine::EventToken second;
    e.Subscribe([&] {
        log.push_back("first");
        e.Unsubscribe(second);
        e.Subscribe([&] { log.push_back("late"); });
    });
    second = e.Subscribe([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // The first handler runs again, removes a token that is already gone, and adds another "late"
    // that has to wait in turn, so the log holds a single "late".
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, AHandlerMayUnsubscribeItselfWhileRunning) {
    engine::Event<int> e;
    int calls = 0;
    engine::EventToken self;
    self = e.Subscribe([&](int) {
        ++calls;
        // Removes the very handler that is running, so the event must keep this closure alive
        // until the call returns.
        e.Unsubscribe(self);
    });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    engine::testing::TestWorld world; // strict mode: reports are kept for the frame
    engine::Event<int> e;
    std::vector<int> log;
    engine::EventToken later;
    e.Subscribe([&](int v) { log.push_back(v); });
    e.Subscribe([&](int) {
        e.Unsubscribe(later); // removed during the raise that then throws
        throw engine::InvalidOperationException("listener broke");
    });
    later = e.Subscribe([&](int v) { log.push_back(-v); });
    e.Subscribe([&](int v) { log.push_back(v * 10); });
    ::testing::internal::CaptureStderr();
    e.Raise(1);
    ::testing::internal::GetCapturedStderr();
    // The first handler logs 1, the third would have logged -1 but was removed before its turn,
    // and the fourth still logs 10 after the throw.
    EXPECT_EQ(log, (std::vector<int>{1, 10}));
    ASSERT_TRUE(engine::errors::HasPendingFailures());
    EXPECT_NE(engine::errors::TakePendingFailures().find("listener broke"), std::string::npos);
    // The raise ended cleanly: the removal was compacted and later changes apply at once.
    EXPECT_EQ(e.Count(), 3u);
    e.Clear(); // removes several entries outside a raise
    EXPECT_TRUE(e.Empty());
}

// Subscribes more of its kind while it runs, enough to move the event's list under the raise.
struct Recruiter {
    engine::Event<int>* event;
    std::vector<Recruiter>* recruits;
    std::vector<int>* log;
    int id;
    void On(int v) {
        log->push_back(id * 100 + v);
        if (id != 0) return;
        // Subscribes addresses of vector elements, so the vector must not grow afterwards. The
        // loop also keeps reading this object's fields after the event's list may have moved.
        for (Recruiter& r : *recruits) event->Subscribe(&r, &Recruiter::On);
    }
};

TEST(Event, AMethodThatSubscribesWhileRunningFinishesAndItsRecruitsWait) {
    engine::Event<int> e;
    std::vector<int> log;
    std::vector<Recruiter> recruits;
    for (int i = 1; i <= 20; ++i) recruits.push_back(Recruiter{&e, nullptr, &log, i});
    Recruiter first{&e, &recruits, &log, 0};
    Listener after{&log, 99};
    e.Subscribe(&first, &Recruiter::On);
    e.Subscribe(&after, &Listener::On);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{1, 9901}));
    log.clear();
    // Otherwise the second raise would recruit all twenty again. What remains logs 9902, then 102
    // for recruit 1 up to 2002 for recruit 20, which makes 21 entries.
    e.Unsubscribe(&first, &Recruiter::On);
    e.Raise(2);
    ASSERT_EQ(log.size(), 21u);
    EXPECT_EQ(log.front(), 9902);
    EXPECT_EQ(log.back(), 2002);
}

class Hearer : public engine::Component {
public:
    void Hear(int v) { heard.push_back(v); }
    std::vector<int> heard;
    // Static, so it can still be read once a component is freed. It also carries over between
    // tests, hence the reset before use.
    static inline int calls = 0;
    void Count(int) { ++calls; }
};

TEST(Event, ADestroyedComponentIsSkippedWithoutUnsubscribingAndPairsStillMatch) {
    engine::testing::TestWorld world;
    engine::Event<int> e;
    auto* gone = world.Make("Gone")->AddComponent<Hearer>();
    auto* stays = world.Make("Stays")->AddComponent<Hearer>();
    Hearer::calls = 0;
    e.Subscribe(gone, &Hearer::Count);
    e.Subscribe(stays, &Hearer::Hear);
    // The same object is subscribed with two methods, so removing Count later must match the pair
    // and leave Hear in place.
    e.Subscribe(stays, &Hearer::Count);
    e.Raise(1);
    EXPECT_EQ(Hearer::calls, 2);
    engine::Destroy(gone);
    world.Step(); // freed: a call now would touch freed memory
    e.Raise(2);
    EXPECT_EQ(Hearer::calls, 3);
    EXPECT_EQ(stays->heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Count(), 2u);
    e.Unsubscribe(stays, &Hearer::Count);
    e.Raise(3);
    EXPECT_EQ(Hearer::calls, 3);
    EXPECT_EQ(stays->heard, (std::vector<int>{1, 2, 3}));
}

// Destroys the hearer at once inside a frame (its memory lives on to the frame's end), then
// tries to subscribe it anyway.
class LateSubscriber : public engine::Component {
public:
    void OnTick(float) override {
        if (!target) return;
        scene().DestroyImmediate(&target->object());
        try {
            event->Subscribe(target, &Hearer::Hear);
        } catch (const engine::InvalidOperationException& e) {
            refusal = e.what();
        }
        // The memory lasts only to the end of this frame. With the pointer cleared, the second
        // frame returns at the check above.
        target = nullptr;
    }
    Hearer* target = nullptr;
    engine::Event<int>* event = nullptr;
    std::string refusal;
};

TEST(Event, SubscribingNothingOrADestroyedObjectIsRefusedWithAHint) {
    engine::testing::TestWorld world;
    engine::Event<int> e;
    // The cast gives the null pointer a type from which the template can deduce the object's
    // class.
    EXPECT_THROW(e.Subscribe(static_cast<Hearer*>(nullptr), &Hearer::Hear), engine::InvalidOperationException);
    auto* late = world.Make()->AddComponent<LateSubscriber>();
    late->target = world.Make()->AddComponent<Hearer>();
    late->event = &e;
    world.RunFrames(2);
    EXPECT_NE(late->refusal.find("Subscribe of a destroyed"), std::string::npos) << late->refusal;
    EXPECT_TRUE(e.Empty());
}

} // namespace
