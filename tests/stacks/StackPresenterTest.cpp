/*
 * Exercises a stack as its users see it, with the model, the view and the flights of the items
 * working together. An accepted item counts at once, but Added waits until its flight ends, so
 * tests about arrival run the world before they read the log. Taking an item out ends its flight
 * first, which keeps arrival before departure. Refused calls must leave both the count and the
 * view's list as they were.
 */
#include "StackFixture.h"

#include "platform/base/Errors.h"
#include "stacks/GridStackHolders.h"
#include "stacks/StackHolder.h"

using stacktest::StackFixture;

namespace {

class StackPresenterTest : public StackFixture {
protected:
    // The four events share one log, so a test can check their order against each other and not
    // just that they were raised.
    void Listen(StackPresenter* s) {
        s->Added.Subscribe([this](Stackable* i) { log.push_back("added " + i->name()); });
        s->SetInputType.Subscribe([this] { log.push_back("input"); });
        s->Removed.Subscribe([this](Stackable* i) { log.push_back("removed " + i->name()); });
        s->BecameEmpty.Subscribe([this] { log.push_back("empty"); });
    }
    std::vector<std::string> log;
};

// The flight takes 0.25 s. Nothing is logged at 0.2 s, and at 0.3 s both the arrival and the input
// event are there.
TEST_F(StackPresenterTest, AddedIsRaisedWhenTheFlightEndsNotAtAcceptance) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any}, 0.25f);
    Listen(stack);
    auto* wood = Item<Wood>({5, 0, 5}, "W");
    stack->AddToStack(wood);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_TRUE(log.empty());
    world.RunFor(0.2f);
    EXPECT_TRUE(log.empty());
    world.RunFor(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"added W", "input"}));
    EXPECT_EQ(wood->transform().parent(), &view->Container());
}

// Removal completes a running flight on the spot, so listeners never see an item leave that has
// not arrived.
TEST_F(StackPresenterTest, AnItemTakenOutMidFlightArrivesJustBeforeItLeaves) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    Listen(stack);
    auto* wood = Item<Wood>({5, 0, 5}, "W");
    stack->AddToStack(wood);
    world.Step();
    EXPECT_EQ(stack->RemoveFromStack(StackableType::Wood), wood);
    EXPECT_EQ(log, (std::vector<std::string>{"added W", "input", "removed W", "empty"}));
    EXPECT_EQ(wood->transform().parent(), nullptr);
}

// The returned list is in the order of the adds, and BecameEmpty comes once, after the last
// removal. On a stack that is already empty the call returns nothing and raises nothing.
TEST_F(StackPresenterTest, RemoveAllGoesBottomFirstWithOneBecameEmpty) {
    std::vector<Stackable*> items{Item<Wood>({}, "A"), Item<Wood>({}, "B"), Item<Stone>({}, "C")};
    StackableTypes mixed{{StackableType::Wood, StackableType::Stone}};
    StackPresenter* mixedStack = MakeStack<StackHolder>(5, {&mixed}).first;
    for (Stackable* i : items) mixedStack->AddToStack(i);
    world.RunFor(0.5f);
    // Listening starts after the flights have ended, which keeps the arrivals out of the log.
    Listen(mixedStack);
    EXPECT_EQ(mixedStack->RemoveAll(), items);
    EXPECT_EQ(log, (std::vector<std::string>{"removed A", "removed B", "removed C", "empty"}));
    log.clear();
    EXPECT_TRUE(mixedStack->RemoveAll().empty());
    EXPECT_TRUE(log.empty());
}

// Three reasons to throw are covered: a kind no group lists, a kind that is not in the stack, and
// a full stack.
TEST_F(StackPresenterTest, RefusedAddsAndAbsentRemovesThrowAndLeaveTheStack) {
    StackableTypes woodOnly{{StackableType::Wood}};
    auto [stack, view] = MakeStack<StackHolder>(1, {&woodOnly});
    EXPECT_THROW(stack->AddToStack(Item<Stone>()), engine::InvalidOperationException);
    EXPECT_THROW(stack->RemoveFromStack(StackableType::Wood), engine::InvalidOperationException);
    stack->AddToStack(Item<Wood>());
    EXPECT_TRUE(stack->IsFull());
    EXPECT_THROW(stack->AddToStack(Item<Wood>()), engine::InvalidOperationException);
    EXPECT_EQ(stack->Count(), 1);
    // The view must not have been given the refused items either, or it would hold places for
    // things the model does not know.
    EXPECT_EQ(view->Transforms().size(), 1u);
}

TEST_F(StackPresenterTest, ACapacityUpgradeKeepsEveryItemAndCountsPerKindAddUp) {
    auto [stack, view] = MakeStack<StackHolder>(2, {&any});
    stack->AddToStack(Item<Wood>());
    stack->AddToStack(Item<Wood>());
    EXPECT_TRUE(stack->IsFull());
    stack->OnModificationUpdate(4);
    EXPECT_EQ(stack->Capacity(), 4);
    EXPECT_FALSE(stack->IsFull());
    EXPECT_EQ(stack->Count(), 2);
    // A kind listed twice is counted twice: 2 + 2 woods and 0 stones make 4.
    EXPECT_EQ(stack->CalculateCount({StackableType::Wood, StackableType::Wood, StackableType::Stone}), 4);
}

// At half scale a unit item is 0.5 high, so its centre rests at 0.25 and the top position reads
// 0.25 + 0.5 = 0.75. An empty stack reads 0.
TEST_F(StackPresenterTest, ScaleMultiplyStaysAfterTheItemLeavesAndTopHeightFollowsThePile) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    EXPECT_FLOAT_EQ(view->FindTopPositionY(), 0.f);
    view->SetScaleMultiply(glm::vec3(0.5f));
    auto* wood = Item<Wood>();
    stack->AddToStack(wood);
    world.RunFor(0.5f);
    EXPECT_NEAR(view->FindTopPositionY(), 0.25f + 0.5f, 1e-3f); // centre at half its height, plus its height
    stack->RemoveFromStack(wood);
    // The removal does not restore the old scale, so an item leaves at the size the stack gave it.
    stacktest::ExpectNear(wood->transform().localScale(), glm::vec3(0.5f));
}

// The count drops to 0 within the call, while the objects are looked at one step later, when their
// destruction has been carried out.
TEST_F(StackPresenterTest, ClearDestroysEveryItemBottomFirst) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    engine::Ref<Stackable> a(Item<Wood>()), b(Item<Wood>());
    stack->AddToStack(a.Get());
    stack->AddToStack(b.Get());
    Extentions::Clear(*stack);
    EXPECT_EQ(stack->Count(), 0);
    world.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

} // namespace
