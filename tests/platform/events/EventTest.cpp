#include <gtest/gtest.h>

#include <vector>

#include "platform/events/Event.h"

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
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
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, AHandlerMayUnsubscribeItselfWhileRunning) {
    engine::Event<int> e;
    int calls = 0;
    engine::EventToken self;
    self = e.Subscribe([&](int) {
        ++calls;
        e.Unsubscribe(self);
    });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

} // namespace
