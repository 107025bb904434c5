// The resource carrier: producer to conveyor and back, what it does with what a conveyor refuses,
// which conveyor a type leads to, and the two transitions of its job.
#include "AssistantFixture.h"

#include <deque>

#include "assistants/DeliverResourcesState.h"

namespace {

// Drives DeliverResourcesState on an assistant in a simulated world, stepping until a condition
// holds or a time limit runs out. The workshops are blocked by a full output, so wood delivered to
// an input stays there and can be counted, either by the input's own state or through its Added
// event. Stations are mostly placed before the assistant starts, and the job and its transitions
// are always attached before Start. The last tests read the transitions directly through
// NeedTransit.
class Carrier : public AssistantTest {
protected:
    // A workshop that cannot work (its output is full), so its input keeps what it is given.
    Conveyor* StuckWorkshop(glm::vec3 at, int woodAlready = 0) {
        Conveyor* c = Workshop(at);
        Fill(Output(c), "Coffin", Output(c)->Capacity());
        Fill(Input(c), "Wood", woodAlready);
        return c;
    }
    // Counts what lands on `input` from now on.
    int* Received(StackPresenter* input) {
        int* n = &received.emplace_back(0);
        input->Added.Subscribe([n](Stackable*) { ++*n; });
        return n;
    }
    // A deque because adding at its end leaves references to earlier elements valid. The
    // subscriptions keep pointers to these counters, which a growing vector could move.
    std::deque<int> received;
};

TEST_F(Carrier, FillsUpAtTheProducerAndEmptiesItsStackAtTheConveyor) {
    Tree({8.f, 0.f, -6.f});
    Conveyor* workshop = StuckWorkshop({-6.f, 0.f, 6.f});
    int* wood = Received(Input(workshop));
    Rig r = MakeAssistant({0.f, 0.f, 0.f}, 4);
    Start(r, AddState<DeliverResourcesState>(r));
    ASSERT_TRUE(RunUntil([&] { return r.stack->IsFull(); }, 20.f));
    // With the stack just full at 4, nothing may have arrived yet: the carrier gathers a whole
    // load before it delivers.
    EXPECT_EQ(*wood, 0);
    ASSERT_TRUE(RunUntil([&] { return *wood == 4; }, 20.f));
    EXPECT_TRUE(RunUntil([&] { return r.stack->Count() == 0 && !r.collider->enabled(); }, 2.f));
}

TEST_F(Carrier, DestroysWhatTheConveyorDidNotTake) {
    Tree({8.f, 0.f, -6.f});
    // The input takes 10, so 9 leaves one place. Of the 4 pieces carried, one goes in and three
    // must be destroyed.
    Conveyor* workshop = StuckWorkshop({-6.f, 0.f, 6.f}, 9);
    Rig r = MakeAssistant({0.f, 0.f, 0.f}, 4);
    Start(r, AddState<DeliverResourcesState>(r));
    ASSERT_TRUE(RunUntil([&] { return r.stack->IsFull(); }, 20.f));
    // Copied before the delivery, because the stack gives its items up. A Ref tests false once its
    // object is destroyed, which is how the survivors are counted below.
    std::vector<engine::Ref<Stackable>> carried(r.stack->Data().begin(), r.stack->Data().end());
    ASSERT_TRUE(RunUntil([&] { return r.stack->Count() == 0; }, 20.f));
    world->Step();
    EXPECT_TRUE(workshop->FullInput());
    int alive = 0;
    for (const auto& item : carried) alive += static_cast<bool>(item);
    EXPECT_EQ(alive, 1) << "the one the conveyor took";
}

TEST_F(Carrier, ATypeListedTwiceServesTheFirstConveyorBothTimes) {
    Tree({8.f, 0.f, -6.f});
    // Workshop adds each conveyor to the shared container as it is made, so the order of these two
    // lines decides which is the first.
    Conveyor* first = StuckWorkshop({-6.f, 0.f, 6.f});
    Conveyor* second = StuckWorkshop({6.f, 0.f, 6.f});
    int* toFirst = Received(Input(first));
    int* toSecond = Received(Input(second));
    Rig r = MakeAssistant({0.f, 0.f, 0.f}, 4);
    Start(r, AddState<DeliverResourcesState>(r));
    // Eight pieces are two loads of 4 and still fit in the first input's 10 places, so a full
    // input is never a reason to turn to the second conveyor.
    ASSERT_TRUE(RunUntil([&] { return *toFirst == 8; }, 60.f));
    EXPECT_EQ(*toSecond, 0);
}

TEST_F(Carrier, SkipsConveyorsWithAFullInputAndTypesNoProducerMakes) {
    Conveyor* full = StuckWorkshop({-6.f, 0.f, 6.f}, 10);
    (void)full;
    Rig r = MakeAssistant({0.f, 0.f, 0.f}, 4);
    Start(r, AddState<DeliverResourcesState>(r));
    world->RunFor(1.f); // no tree at all: nowhere to go
    EXPECT_TRUE(Near(r, {0.f, 0.f, 0.f}));
    Tree({8.f, 0.f, -6.f});
    world->RunFor(3.f); // a producer now, but the only conveyor is full
    // An empty stack shows that it did not even gather wood, since there was no place to deliver
    // it.
    EXPECT_EQ(r.stack->Count(), 0);
}

// A conveyor of the table: held by someone else or not, its input full or not.
struct ConveyorCase {
    bool locked;
    bool full;
};
struct VerdictCase {
    const char* name;
    std::vector<ConveyorCase> conveyors;
    // Expected answer of AllConveyorsFull. It is also true when no free conveyor exists at all, as
    // in the rows with an empty list or with held ones only.
    bool allFull;
    bool foundNotFull;
};

TEST_F(Carrier, TheTransitionsReadOnlyConveyorsNobodyHolds) {
    const std::vector<VerdictCase> cases = {
        {"no conveyor", {}, true, false},
        {"one with room", {{false, false}}, false, true},
        {"one full", {{false, true}}, true, false},
        {"room only where held", {{true, false}, {false, true}}, true, false},
        {"held ones only", {{true, false}}, true, false},
        {"a full one and one with room", {{false, true}, {false, false}}, false, true},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row with an empty container; otherwise conveyors listed by earlier rows
        // would still be in it.
        references->ConveyorsContainer() = ConveyorsContainer();
        Rig r = MakeAssistant({0.f, 0.f, 0.f});
        for (size_t i = 0; i < c.conveyors.size(); ++i) {
            Conveyor* conveyor = StuckWorkshop({-8.f + 6.f * static_cast<float>(i), 0.f, 8.f},
                                               c.conveyors[i].full ? 10 : 0);
            if (c.conveyors[i].locked) conveyor->Lock(&r.assistant->object());
        }
        auto* job = AddState<DeliverResourcesState>(r);
        auto* allFull = AddTransition<AllConveyorsFull>(r, nullptr);
        auto* notFull = AddTransition<FoundNotFullConveyors>(r, nullptr);
        // AddState gave the job an empty list of transitions, so they are handed over here, before
        // Start enters the job.
        job->Configure({allFull, notFull});
        Start(r, job);
        world->Step();
        EXPECT_EQ(allFull->NeedTransit(), c.allFull);
        EXPECT_EQ(notFull->NeedTransit(), c.foundNotFull);
        engine::Destroy(&r.assistant->object());
        // Clears the row's stations as well as its assistant, and the step after the loop lets the
        // world move on before the next row. The test for null skips entries whose conveyor is
        // already gone.
        for (const auto& conveyor : references->ConveyorsContainer().Conveyors())
            if (conveyor) engine::Destroy(&conveyor->object());
        world->Step();
    }
}

TEST_F(Carrier, FoundNotFullConveyorsStaysTrueOnceTheInputIsFull) {
    Conveyor* workshop = StuckWorkshop({-6.f, 0.f, 6.f}, 9);
    Rig r = MakeAssistant({0.f, 0.f, 0.f});
    auto* job = AddState<DeliverResourcesState>(r);
    auto* notFull = AddTransition<FoundNotFullConveyors>(r, nullptr);
    job->Configure({notFull});
    Start(r, job);
    world->Step();
    ASSERT_TRUE(notFull->NeedTransit());
    // Takes the input from 9 to 10, so no conveyor has room any more. The transition must keep the
    // answer it gave before.
    Fill(Input(workshop), "Wood", 1);
    world->RunFrames(3);
    EXPECT_TRUE(notFull->NeedTransit());
}

} // namespace
