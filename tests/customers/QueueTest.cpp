// Queues: slots, who walks up when, which queue a customer joins, and what it shows meanwhile.
#include "CustomersFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IntentionType.h"
#include "customers/JoinShopQueue.h"
#include "platform/base/Errors.h"

namespace {

// Runs customers through shop queues and checks their places, the moment they move up, the queue
// they pick, the refusal of misuse and the intentions they announce. Customers join by entering
// their first state, which Spawn already makes them do, and leave through Transit(nullptr), so a
// queue has to exist before its customers are spawned. Membership changes at once, while walking
// takes world time; that is why tests read Peek and Count directly but run the world before
// checking positions.
class Queues : public CustomersTest {};

TEST_F(Queues, SlotsRunBackFromTheHeadAndCustomersWalkUpWhenTheHeadLeaves) {
    const float d = 1.5f;
    CustomerQueue* queue = Queue({0.f, 0.f, 5.f}, 3, d);
    std::vector<Customer*> c;
    // Shared: the queue still announces heads while the world is torn down after the test.
    auto changes = std::make_shared<int>(0);
    queue->FirstCustomerChanged.Subscribe([changes](Customer*) { ++*changes; });
    const int& headChanges = *changes;
    for (int i = 0; i < 3; ++i) {
        c.push_back(Spawn("Customers/HumanCustomer", {static_cast<float>(i) * 2.f - 2.f, 0.f, -8.f}));
        world->Step();
    }
    EXPECT_EQ(headChanges, 1); // the first joined an empty queue and headed it at once
    EXPECT_FALSE(queue->NotFull());
    // Slot i lies at local z = i x d. The queue faces the other way, so in the world the places
    // are at z = 5, 3.5 and 2.
    const glm::vec3 slot[] = {queue->transform().TransformPoint({0.f, 0.f, 0.f}),
                              queue->transform().TransformPoint({0.f, 0.f, d}),
                              queue->transform().TransformPoint({0.f, 0.f, 2.f * d})};
    EXPECT_NEAR(slot[2].z, 5.f - 2.f * d, 1e-4f); // turned round: the line runs toward -z
    ASSERT_TRUE(RunUntil([&] { return Near(c[0], slot[0]) && Near(c[1], slot[1]) && Near(c[2], slot[2]); }));

    // Leaving the state takes the customer out of the line at once: the next one is head, and
    // announced, before anybody has walked.
    c[0]->Transit(nullptr); // the head leaves the queue state
    EXPECT_EQ(queue->Peek(), c[1]);
    EXPECT_EQ(headChanges, 2);
    ASSERT_TRUE(RunUntil([&] { return Near(c[1], slot[0]) && Near(c[2], slot[1]); }));
}

TEST_F(Queues, AMiddleCustomerLeavingMovesNobodyUntilTheHeadChanges) {
    CustomerQueue* queue = Queue({0.f, 0.f, 5.f}, 3, 1.5f);
    std::vector<Customer*> c;
    for (int i = 0; i < 3; ++i) {
        c.push_back(Spawn("Customers/HumanCustomer", {static_cast<float>(i) * 2.f - 2.f, 0.f, -8.f}));
        world->Step();
    }
    // The third place, taken while all three are in line. It has to be read before anyone leaves,
    // as the test checks that the customer stays there.
    const glm::vec3 last = queue->GetPosition(c[2]);
    ASSERT_TRUE(RunUntil([&] { return Near(c[2], last); }));
    c[1]->Transit(nullptr);
    // Long enough for the last customer to set off if the gap had called it forward.
    world->RunFor(2.f);
    EXPECT_TRUE(Near(c[2], last));
    // Now the last customer is the only one left, so it walks past the empty middle place straight
    // to the head.
    c[0]->Transit(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Near(c[2], queue->transform().position()); }));
}

TEST_F(Queues, ACustomerTakesTheFirstQueueWithRoomNotTheShortest) {
    CustomerQueue* first = Queue({-4.f, 0.f, 5.f}, 2);
    CustomerQueue* second = Queue({4.f, 0.f, 5.f}, 2);
    Customer* a = Spawn();
    Customer* b = Spawn();
    // Both went to the first queue although the second stood empty; only a full first queue sends
    // the third customer on.
    EXPECT_EQ(first->Count(), 2);
    EXPECT_EQ(second->Count(), 0);
    Customer* c = Spawn();
    EXPECT_EQ(second->Peek(), c);
    (void)a;
    (void)b;
}

TEST_F(Queues, ShopQueuesWithoutQueuesAreEmptyAndNeverHaveRoom) {
    EXPECT_TRUE(shop->Empty());
    // Empty and NotFull are not opposites here: with no queue at all there is nobody in line and
    // no place to offer either.
    EXPECT_FALSE(shop->NotFull());
    EXPECT_THROW(shop->Add(nullptr), engine::InvalidOperationException);
}

TEST_F(Queues, MisuseOfAQueueIsRefused) {
    CustomerQueue* queue = Queue({0.f, 0.f, 5.f}, 1);
    // Peek and Dequeue are refused only while nobody is in line, so they are tried before the
    // spawn below fills the single place.
    EXPECT_THROW(queue->Peek(), engine::InvalidOperationException);
    EXPECT_THROW(queue->Dequeue(), engine::InvalidOperationException);
    Customer* a = Spawn();
    EXPECT_THROW(queue->Enqueue(a), engine::InvalidOperationException); // full
    EXPECT_THROW(queue->Remove(nullptr), engine::InvalidOperationException);
}

// A refusal says which call it was and on which queue, so a report from play can be followed.
TEST_F(Queues, ARefusalNamesTheCallAndTheQueue) {
    CustomerQueue* queue = Queue({0.f, 0.f, 5.f}, 1);
    const std::string where = "'" + queue->object().name() + "'";
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"CustomerQueue::Peek", [&] { queue->Peek(); }},
        {"CustomerQueue::Dequeue", [&] { queue->Dequeue(); }},
        // The customer joins the one place as it is made; a second Enqueue finds the queue full.
        {"CustomerQueue::Enqueue", [&] { queue->Enqueue(Spawn()); }},
        {"CustomerQueue::Remove", [&] { queue->Remove(nullptr); }},
    };
    // The calls run in list order on one queue, and that order matters: the first two need it
    // empty, and the third fills it.
    for (const auto& [call, misuse] : calls) {
        SCOPED_TRACE(call);
        try {
            misuse();
            ADD_FAILURE() << "not refused";
        } catch (const engine::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(call), std::string::npos) << message;
            EXPECT_NE(message.find(where), std::string::npos) << message;
        }
    }
}

TEST_F(Queues, ComingBackToAFullQueueJoinsNothingAndLeavingAgainTouchesNobody) {
    CustomerQueue* queue = Queue({0.f, 0.f, 5.f}, 1);
    Customer* a = Spawn();
    ASSERT_EQ(queue->Peek(), a);
    JoinQueue* state = dynamic_cast<JoinQueue*>(a->FirstState());
    ASSERT_NE(state, nullptr);
    // The only place must be given up first, or the next customer could not take it and the return
    // would not meet a full queue.
    a->Transit(nullptr); // out of the line
    Customer* b = Spawn("Customers/HumanCustomer", {2.f, 0.f, -8.f});
    ASSERT_EQ(queue->Peek(), b);

    std::vector<IntentionType> shown;
    // Subscribed after the first visit, so only what the return announces is recorded.
    state->IntentionUpdated.Subscribe([&](IntentionType t) { shown.push_back(t); });
    const PurchaseList* order = a->PurchaseList();
    a->Transit(state); // no room: it stands where it is
    EXPECT_EQ(state->JoinedCustomerQueue(), nullptr);
    // Leaving without having joined must not take anyone out of the line: the other customer keeps
    // its place and the count stays 1.
    EXPECT_NO_THROW(a->Transit(nullptr));
    EXPECT_EQ(queue->Count(), 1);
    EXPECT_EQ(queue->Peek(), b);
    EXPECT_TRUE(shown.empty()) << "a customer that joined nothing announces nothing";
    EXPECT_EQ(a->PurchaseList(), order) << "nor orders again for a desk";
}

TEST_F(Queues, TheWalkingIntentionShowsFromJoiningUntilArrivalAndClearsOnExit) {
    Queue({0.f, 0.f, 0.f});
    // Made by hand because Spawn would already have sent it into the queue state, and the
    // announcement made on joining would be missed.
    auto* c = engine::Instantiate(resources.LoadTemplate<Customer>("Customers/HumanCustomer"),
                                  glm::vec3(0.f, 0.f, -6.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    c->Init(references);
    auto* state = dynamic_cast<JoinShopQueue*>(c->FirstState());
    ASSERT_NE(state, nullptr);
    std::vector<IntentionType> shown;
    state->IntentionUpdated.Subscribe([&](IntentionType t) { shown.push_back(t); });
    c->Transit(state);
    // Announced inside Transit itself, before the world has taken a step.
    EXPECT_EQ(shown, std::vector<IntentionType>{IntentionType::GoToShop});
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown[1], IntentionType::NullIntention);
    c->Transit(nullptr);
    // Leaving clears the intention again although arrival already did, so a listener gets
    // NullIntention twice in a row.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], IntentionType::NullIntention);
}

} // namespace
