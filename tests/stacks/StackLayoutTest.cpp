// Where each layout strategy puts a joining item, and what it does after a removal.
#include "StackFixture.h"

#include <map>

#include "platform/services/Random.h"
#include "stacks/GridStackHolders.h"
#include "stacks/RowStackHolders.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPose.h"

using stacktest::ExpectNear;
using stacktest::StackFixture;

namespace {

class StackLayoutTest : public StackFixture {};

// The using declaration makes _offsetY public here, so a test can set the gap on the view itself.
struct Pile : StackHolder {
    using StackHolder::_offsetY;
};

// The items join before a single frame has run, so a height taken from where the lower items are
// at that moment would be wrong. Each place has to come from where the pile will end up.
TEST_F(StackLayoutTest, PileItemsAddedOnOneFrameLandOnEachOthersFinalTops) {
    auto [stack, view] = MakeStack<Pile>(5, {&any});
    view->_offsetY = 0.1f;
    std::vector<Stackable*> items{Item<Wood>(), Item<Wood>(), Item<Wood>()};
    // The adds share one frame on purpose. Running the world between them would let the earlier
    // flights end and hide the case under test.
    for (Stackable* i : items) stack->AddToStack(i);
    world.RunFor(0.5f);
    // Items are one unit high and the offset of 0.1 comes before each one. The centres are 0.1 +
    // 0.5 = 0.6, then 1.1 + 0.1 + 0.5 = 1.7, then 2.2 + 0.1 + 0.5 = 2.8.
    for (int i = 0; i < 3; ++i) ExpectNear(items[i]->transform().localPosition(), {0.f, 0.5f + i * 1.1f + 0.1f, 0.f});
}

// With unit items the third centre starts at 2.5 and has to end at 1.5. It is read once halfway
// through the two seconds and once just after them, so both the slow descent and the final place
// are covered.
TEST_F(StackLayoutTest, RemovingTheMiddleOfAPileBringsTheRestDownOverTwoSeconds) {
    std::vector<Stackable*> items{Item<Wood>(), Item<Stone>(), Item<Wood>()};
    StackableTypes mixed{{StackableType::Wood, StackableType::Stone}};
    StackPresenter* mixedStack = MakeStack<StackHolder>(5, {&mixed}).first;
    for (Stackable* i : items) mixedStack->AddToStack(i);
    // The flights have to end first, or the later readings would mix the arrival with the descent.
    world.RunFor(0.5f);
    mixedStack->RemoveFromStack(items[1]);
    world.RunFor(1.f);
    EXPECT_GT(items[2]->transform().localPosition().y, 1.6f); // still on its way down
    // This brings the time since the removal to 2.1 s, just past the two seconds of the descent.
    world.RunFor(1.1f);
    ExpectNear(items[0]->transform().localPosition(), {0, 0.5f, 0});
    ExpectNear(items[2]->transform().localPosition(), {0, 1.5f, 0});
}

TEST_F(StackLayoutTest, ItemsWithALyingPoseLieFlatInAPileAndTakeTheirThicknessInHeight) {
    StackableTypes tombstones{{StackableType::Tombstone, StackableType::Wood}};
    StackPresenter* pile = MakeStack<StackHolder>(8, {&tombstones}).first;
    std::vector<Stackable*> items;
    for (int i = 0; i < 3; ++i) {
        Stackable* t = Item<Tombstone>();
        t->transform().SetLocalScale({0.5f, 0.6f, 0.15f}); // tall and thin, as the data has it
        // A turn of -90 degrees about x brings the thin z side of 0.15 upright and lays the item's
        // own up axis along z, which is what the up() check below looks for.
        t->object().AddComponent<StackPose>()->SetLyingRotation({-90.f, 0.f, 0.f});
        items.push_back(t);
        pile->AddToStack(t);
    }
    Stackable* wood = Item<Wood>(); // no pose: upright, its own height
    wood->transform().SetLocalScale({0.6f, 0.25f, 0.25f});
    pile->AddToStack(wood);
    world.RunFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Centres lie half a thickness above the one below's top: 0.075, 0.225 and 0.375, which
        // puts the top of the third at 0.45.
        ExpectNear(items[i]->transform().localPosition(), {0.f, 0.075f + 0.15f * i, 0.f});
        EXPECT_NEAR(std::abs(items[i]->transform().up().z), 1.f, 1e-3f); // lying, not standing
    }
    // The wood starts on the tombstones' top at 0.45, and half its height of 0.25 brings its
    // centre to 0.575.
    ExpectNear(wood->transform().localPosition(), {0.f, 0.45f + 0.125f, 0.f});

    // Taking the bottom one out moves the others down by one thickness of 0.15: from 0.225 to
    // 0.075 and from 0.375 to 0.225.
    pile->RemoveFromStack(items[0]);
    world.RunFor(2.1f); // the rest settle by the same heights
    ExpectNear(items[1]->transform().localPosition(), {0.f, 0.075f, 0.f});
    ExpectNear(items[2]->transform().localPosition(), {0.f, 0.225f, 0.f});
}

// Cells are filled along x first and then along y. A cell given up by a removed item goes to the
// next one that joins, and the items that stayed are not shifted to close the gap.
TEST_F(StackLayoutTest, BoxFillsLayerByLayerAndReusesAFreedCell) {
    struct Box : BoxStackHolder {
        // Two by two by one makes four cells, the same number as the capacity used below, so the
        // box is exactly full after four adds.
        Box() { _size = {2, 2, 1}; }
    };
    auto [stack, view] = MakeStack<Box>(4, {&any});
    std::vector<Stackable*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(Item<Wood>());
        stack->AddToStack(items.back());
    }
    const glm::ivec3 cells[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // No frame has run yet, so the cell must be known from the moment of the add and not from the
    // end of the flight.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view->CellOf(items[i]->transform()), cells[i]);
    stack->RemoveFromStack(items[0]);
    auto* fresh = Item<Wood>();
    stack->AddToStack(fresh);
    EXPECT_EQ(view->CellOf(fresh->transform()), glm::ivec3(0, 0, 0));
}

// The item at index 3 is expected one unit from the centre, halfway between the x and z axes,
// since 0.7071 squared twice adds up to 1.
TEST_F(StackLayoutTest, RingPutsTheFourthItemAtFortyFiveDegreesTurnedBack) {
    auto [stack, view] = MakeStack<CircleStackHolder>(6, {&any});
    std::vector<Stackable*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(Item<Wood>());
        stack->AddToStack(items.back());
    }
    world.RunFor(0.5f);
    const float c = std::cos(glm::radians(45.f));
    ExpectNear(items[3]->transform().localPosition(), {c, 0.f, c});
    // A turn of -45 degrees reads back as 360 - 45 = 315, because the angle is reported as a
    // positive one.
    EXPECT_NEAR(items[3]->transform().localEulerAngles().y, 315.f, 0.05f);
    stack->RemoveFromStack(items[0]);
    world.RunFor(1.1f);
    // The ring closes up after a removal: the second item has become the first and must stand
    // where the ring starts, at one unit along x.
    ExpectNear(items[1]->transform().localPosition(), {1.f, 0.f, 0.f});
}

// Four items fit in a row at a spacing of 0.55, so the fifth, at index 4, starts again at x = 0
// and half a unit higher.
TEST_F(StackLayoutTest, RowsWrapAfterMaxInRowHalfAnItemHigher) {
    auto [stack, view] = MakeStack<HorizontalStackHolder>(8, {&any});
    std::vector<Stackable*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Item<Wood>());
        stack->AddToStack(items.back());
    }
    world.RunFor(0.5f);
    ExpectNear(items[1]->transform().localPosition(), {0.55f, 0.f, 0.f});
    ExpectNear(items[4]->transform().localPosition(), {0.f, 0.5f, 0.f});
    stack->RemoveFromStack(items[0]);
    world.RunFor(0.3f);
    // With the first item gone the fifth has index 3, the last place of the bottom row: 3 * 0.55 =
    // 1.65 at height 0.
    ExpectNear(items[4]->transform().localPosition(), {3 * 0.55f, 0.f, 0.f}); // moved up the row
}

// The pile grows by 0.15 a bill, from 0.15 for the first to 5 * 0.15 = 0.75 for the fifth. Bills
// past the height of 5 are still accepted, but they share the top level.
TEST_F(StackLayoutTest, MoneyPilesCapTheirHeight) {
    struct OnePile : MoneyStackHolder {
        OnePile() {
            // A one by one base leaves a single pile, so all seven bills must land on it and the
            // cap of five is certain to be reached.
            _size = {1, 1};
            _height = 5;
        }
    };
    auto [stack, view] = MakeStack<OnePile>(10, {&any});
    std::vector<Stackable*> bills;
    for (int i = 0; i < 7; ++i) {
        bills.push_back(Item<Wood>());
        stack->AddToStack(bills.back());
    }
    world.RunFor(0.5f);
    EXPECT_NEAR(bills[0]->transform().localPosition().y, 0.15f, 1e-4f);
    EXPECT_NEAR(bills[5]->transform().localPosition().y, 0.75f, 1e-4f);
    EXPECT_NEAR(bills[6]->transform().localPosition().y, 0.75f, 1e-4f);
    const float turn = bills[2]->transform().localEulerAngles().y;
    // The turn may go either way from zero: up to 9 degrees one way, or up to 10 the other, which
    // reads back as 350 or more. The extra 0.01 absorbs rounding.
    EXPECT_TRUE(turn <= 9.01f || turn >= 349.99f) << turn;
}

// The index is a plain function of the count and two draws, so its odds can be counted over an
// even sweep instead of being sampled at random, and the result is the same on every run.
TEST(MoneyStackHolder, WeightedIndexFavoursTheMiddle) {
    // Probabilities by sweeping the first draw finely and both flips.
    const std::map<int, std::vector<double>> expected = {
        {1, {1.0}},
        {4, {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6}},
        {5, {1.0 / 12, 1.0 / 6, 1.0 / 2, 1.0 / 6, 1.0 / 12}},
    };
    for (const auto& [m, probabilities] : expected) {
        std::vector<double> counts(static_cast<size_t>(m), 0.0);
        const int steps = 12000;
        // The sweep starts at 1, so the first draw runs from 1/12000 up to and including 1 and the
        // top end is tested for staying in range. Each draw is used with a flip on either side of
        // one half.
        for (int i = 1; i <= steps; ++i)
            for (float flip : {0.25f, 0.75f}) counts[static_cast<size_t>(MoneyStackHolder::WeightedIndex(m, i / float(steps), flip))] += 1;
        // There are 24000 samples for each m. A probability of 1/12 means 2000 hits, and the
        // tolerance of 1e-3 allows about 24 either way.
        for (int i = 0; i < m; ++i) EXPECT_NEAR(counts[i] / (2.0 * steps), probabilities[i], 1e-3) << "m=" << m << " i=" << i;
    }
}

// A new item goes in at the bottom and lifts the ones already there. The second ends at 0 and the
// first at 1, one item height up.
TEST_F(StackLayoutTest, ReversePileGrowsFromTheBottom) {
    auto [stack, view] = MakeStack<ReverceStackHolder>(5, {&any});
    std::vector<Stackable*> order;
    stack->Added.Subscribe([&](Stackable* s) { order.push_back(s); });
    auto* first = Item<Wood>();
    auto* second = Item<Wood>();
    stack->AddToStack(first);
    stack->AddToStack(second);
    // No frame has run since the adds, so this holds only if Added is raised before AddToStack
    // returns.
    EXPECT_EQ(order, (std::vector<Stackable*>{first, second})); // arrived inside the call
    world.RunFor(0.5f);
    ExpectNear(second->transform().localPosition(), {0, 0, 0});
    ExpectNear(first->transform().localPosition(), {0, 1, 0});
}

// The third item must get the place that the first one freed. If places were handed out by the
// current count, it would be sent to the second place, where y still stands.
TEST_F(StackLayoutTest, PlacesAreTakenInOrderWithTheirRotationAndFreedOnRemoval) {
    auto [stack, view] = MakeStack<TransformListStackHolder>(2, {&any});
    engine::SceneObject* a = world.Make("PlaceA", &view->object());
    a->transform().SetLocalPosition({1, 0, 0});
    engine::SceneObject* b = world.Make("PlaceB", &view->object());
    b->transform().SetLocalPosition({2, 0, 0});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    // The order of this list is the order in which places are taken.
    view->SetPlacePoints({a, b});
    auto* x = Item<Wood>();
    auto* y = Item<Wood>();
    stack->AddToStack(x);
    stack->AddToStack(y);
    world.RunFor(0.5f);
    ExpectNear(y->transform().localPosition(), {2, 0, 0});
    EXPECT_NEAR(y->transform().localEulerAngles().y, 90.f, 0.05f);
    stack->RemoveFromStack(x);
    auto* z = Item<Wood>();
    stack->AddToStack(z);
    world.RunFor(0.5f);
    ExpectNear(z->transform().localPosition(), {1, 0, 0});
}

// Only the two positions are compared with each other, so the test does not fix where the shared
// spot is.
TEST_F(StackLayoutTest, SingleLayerSharesOneSpot) {
    auto [stack, view] = MakeStack<SingleLayerStackHolder>(3, {&any});
    auto* a = Item<Wood>();
    auto* b = Item<Wood>();
    stack->AddToStack(a);
    stack->AddToStack(b);
    world.RunFor(0.5f);
    ExpectNear(a->transform().localPosition(), b->transform().localPosition());
}

} // namespace
