// Items, views and labels destroyed while a stack still refers to them: nothing may touch freed
// memory, and the stack must stop counting an item that is gone. Run under the asan preset to see
// the faults these guard against.
#include "StackFixture.h"

#include "platform/base/Errors.h"
#include "platform/scene/Scene.h"
#include "stacks/StackHolder.h"
#include "stacks/StackUIView.h"

using stacktest::ExpectNear;
using stacktest::StackFixture;

namespace {

// A label that only remembers what it was last told.
struct Label : StackUIView {
    void Render(int count, int capacity, float top) override {
        shown = {count, capacity};
        topY = top;
        ++renders;
    }
    std::pair<int, int> shown{-1, -1};
    float topY = -1.f;
    int renders = 0;
};

class StackLifetimeTest : public StackFixture {
protected:
    void Listen(StackPresenter* s) {
        s->Added.Subscribe([this](Stackable* i) { log.push_back("added " + i->name()); });
        s->Removed.Subscribe([this](Stackable* i) { log.push_back("removed " + i->name()); });
        s->BecameEmpty.Subscribe([this] { log.push_back("empty"); });
    }
    // A pile whose items sit under a container of their own, so the stack's object can go while
    // its items (and their flights) stay.
    std::pair<StackPresenter*, StackView*> PileWithOwnContainer(engine::SceneObject*& container) {
        container = world.Make("Container");
        engine::SceneObject* o = world.Make("Stack");
        o->HoldActivation();
        auto* view = o->AddComponent<StackHolder>();
        view->SetStackContainer(container);
        auto* presenter = o->AddComponent<StackPresenter>();
        presenter->Configure(view, 5, {&any});
        o->ReleaseActivation();
        return {presenter, view};
    }
    std::vector<std::string> log;
};

TEST_F(StackLifetimeTest, AnItemDestroyedInAPileLeavesItAndTheRestCloseUp) {
    auto [stack, view] = MakeStack<StackHolder>(5, {&any});
    Stackable* bottom = Item<Wood>({5, 0, 5}, "Bottom");
    Stackable* middle = Item<Wood>({5, 0, 5}, "Middle");
    Stackable* top = Item<Wood>({5, 0, 5}, "Top");
    for (Stackable* i : {bottom, middle, top}) stack->AddToStack(i);
    world.RunFor(0.5f);
    Listen(stack);

    engine::Destroy(&middle->object()); // someone forgot to take it out first
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"removed Middle"}));
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_EQ(stack->Data(), (std::vector<Stackable*>{bottom, top}));
    ASSERT_EQ(view->Transforms().size(), 2u);
    EXPECT_NEAR(view->FindTopPositionY(), 2.5f + 1.f, 0.05f); // the top barely moved: the re-pile takes 2 s
    world.RunFor(2.1f);
    ExpectNear(top->transform().localPosition(), {0.f, 1.5f, 0.f});
    EXPECT_EQ(stack->RemoveFromStack(StackableType::Wood), top);
    EXPECT_EQ(stack->RemoveFromStack(StackableType::Wood), bottom);
}

TEST_F(StackLifetimeTest, AnItemDestroyedInFlightNeverArrivesAndTheStackEmpties) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any}, 0.25f);
    Listen(stack);
    engine::Ref<Stackable> wood(Item<Wood>({5, 0, 5}, "W"));
    stack->AddToStack(wood.Get());
    world.Step();
    engine::Destroy(&wood->object());
    world.Step();
    EXPECT_FALSE(wood);
    world.RunFor(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"removed W", "empty"}));
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_TRUE(view->Transforms().empty());
    EXPECT_FLOAT_EQ(view->FindTopPositionY(), 0.f);
    EXPECT_TRUE(stack->CanAddToStack(StackableType::Stone)); // the group is free again
}

TEST_F(StackLifetimeTest, OnlyTheItemComponentGoingTakesTheItemOutAndOffTheContainer) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    Listen(stack);
    Stackable* wood = Item<Wood>({5, 0, 5}, "W");
    engine::SceneObject* body = &wood->object();
    stack->AddToStack(wood);
    world.Step();
    engine::Destroy(wood);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"removed W", "empty"})); // no arrival for a dying item
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(body->transform().parent(), nullptr);
    EXPECT_EQ(view->Container().childCount(), 0);
}

TEST_F(StackLifetimeTest, AStackGoingWithItsItemsRaisesNothing) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    engine::Ref<Stackable> a(Item<Wood>()), b(Item<Wood>());
    stack->AddToStack(a.Get());
    stack->AddToStack(b.Get());
    world.Step(); // one still flying, one perhaps too
    Listen(stack);
    int arrivals = 0;
    view->MoveEnded.Subscribe([&](Stackable*) { ++arrivals; });
    engine::Destroy(&stack->object()); // a customer leaving with its items
    world.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(StackLifetimeTest, FlightsOutlivingTheirStackEndWithoutCallingIt) {
    engine::SceneObject* container = nullptr;
    auto [stack, view] = PileWithOwnContainer(container);
    engine::Ref<Stackable> landing(Item<Wood>({5, 0, 5}, "Landing"));
    engine::Ref<Stackable> taken(Item<Wood>({5, 0, 5}, "Taken"));
    stack->AddToStack(landing.Get());
    stack->AddToStack(taken.Get());
    world.Step();
    engine::Destroy(&stack->object()); // the view's object goes, the container and items stay
    world.Step();
    ASSERT_TRUE(landing && taken);
    // Another stack takes one mid-flight, which completes the dead view's flight at once.
    StackPresenter* other = MakeStack<StackHolder>(3, {&any}).first;
    other->AddToStack(taken.Get());
    world.RunFor(0.5f); // the other flight ends on its own
    EXPECT_EQ(landing->transform().parent(), &container->transform());
    EXPECT_EQ(other->Count(), 1);
}

TEST_F(StackLifetimeTest, AViewDestroyedMidFlightIsNotCalledWhenTheFlightEnds) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any}, 0.25f);
    Listen(stack);
    Stackable* wood = Item<Wood>({5, 0, 5}, "W");
    stack->AddToStack(wood);
    world.Step();
    engine::Destroy(view); // only the view component
    world.Step();
    world.RunFor(0.5f);
    EXPECT_TRUE(log.empty()); // no view, no arrival to report
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(stack->RemoveFromStack(StackableType::Wood), wood); // the model carries on without it
}

TEST_F(StackLifetimeTest, AnItemOfADestroyedViewCanBeDestroyedLater) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    Stackable* wood = Item<Wood>();
    stack->AddToStack(wood);
    world.RunFor(0.5f);
    engine::Destroy(view);
    world.Step();
    engine::Destroy(&wood->object());
    world.Step();
    EXPECT_EQ(stack->Count(), 0);
}

TEST_F(StackLifetimeTest, AnAddRefusedForWantOfAViewLeavesTheModelAlone) {
    auto [stack, view] = MakeStack<StackHolder>(3, {&any});
    engine::Destroy(view);
    world.Step();
    EXPECT_THROW(stack->AddToStack(Item<Wood>()), engine::InvalidOperationException);
    EXPECT_EQ(stack->Count(), 0);
}

TEST_F(StackLifetimeTest, AnItemStillInAnotherStackIsRefused) {
    StackPresenter* first = MakeStack<StackHolder>(3, {&any}).first;
    StackPresenter* second = MakeStack<StackHolder>(3, {&any}).first;
    Stackable* wood = Item<Wood>();
    first->AddToStack(wood);
    EXPECT_THROW(second->AddToStack(wood), engine::InvalidOperationException);
    EXPECT_EQ(second->Count(), 0);
    first->RemoveFromStack(wood);
    second->AddToStack(wood);
    engine::Destroy(&wood->object());
    world.Step();
    EXPECT_EQ(first->Count(), 0);
    EXPECT_EQ(second->Count(), 0);
}

// The label follows a stack and a container owned by other objects; either may go first.
TEST_F(StackLifetimeTest, ALabelOutlivingItsStackNeitherRendersNorUnsubscribesFromIt) {
    for (bool labelOffFirst : {false, true}) {
        SCOPED_TRACE(labelOffFirst ? "label switched off before the stack goes" : "label switched off after");
        engine::SceneObject* o = world.Make("Stack");
        engine::SceneObject* labelObject = world.Make("Label");
        auto* label = labelObject->AddComponent<Label>();
        o->HoldActivation();
        auto* view = o->AddComponent<StackHolder>();
        auto* stack = o->AddComponent<StackPresenter>();
        stack->Configure(view, 4, {&any}, label);
        o->ReleaseActivation();
        world.Step(); // the stack starts and hands itself to the label
        stack->AddToStack(Item<Wood>());
        EXPECT_EQ(label->shown, std::make_pair(1, 4));

        if (labelOffFirst) label->SetEnabled(false);
        engine::Destroy(o);
        world.Step();
        const int renders = label->renders;
        label->SetEnabled(false); // stops listening to what is gone
        label->SetEnabled(true);  // and must not start again
        label->SetEnabled(false);
        world.Step();
        EXPECT_EQ(label->renders, renders);
        engine::Destroy(labelObject);
        world.Step();
    }
}

TEST_F(StackLifetimeTest, ALabelHandedANewStackLeavesTheOldOneThatWentAlready) {
    auto* label = world.Make("Label")->AddComponent<Label>();
    engine::SceneObject* o = world.Make("Old");
    o->HoldActivation();
    auto* oldView = o->AddComponent<StackHolder>();
    auto* oldStack = o->AddComponent<StackPresenter>();
    oldStack->Configure(oldView, 2, {&any}, label);
    o->ReleaseActivation();
    world.Step();
    engine::Destroy(o);
    world.Step();

    auto [stack, view] = MakeStack<StackHolder>(6, {&any});
    label->Init(&stack->Storage(), view);
    EXPECT_EQ(label->shown, std::make_pair(0, 6));
    stack->AddToStack(Item<Wood>());
    EXPECT_EQ(label->shown, std::make_pair(1, 6));
}

} // namespace
