/*
 * Checks the model of a stack on its own, without a view or flights, so changes and events take
 * effect within the call. The first item added picks the group of kinds the stack accepts, and
 * that choice holds until the stack is empty again. Capacity limits later adds but never throws
 * out what is already held. Misuse is reported by exceptions that leave the contents unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/base/Errors.h"

#include "platform/testing/TestWorld.h"
#include "stacks/StackStorage.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

using Kestrum::Model::StackStorage;

namespace {

// These two add nothing to the base. The tests need items that differ in kind alone.
class Coffinish : public SimpleStackable<StackableType::Coffin> {};
class Bodyish : public SimpleStackable<StackableType::DeadBody> {};

class StackStorageTest : public ::testing::Test {
protected:
    template <class T> Stackable* Item() { return world.Make()->AddComponent<T>(); }
    engine::testing::TestWorld world;
    // Coffin is listed in both groups, so the order of the groups decides which one it picks. Each
    // group also has a kind the other lacks, which shows which of them is in force.
    StackableTypes groupA{{StackableType::Coffin, StackableType::DeadBody}};
    StackableTypes groupB{{StackableType::Coffin, StackableType::Bouquet}};
    std::vector<StackableTypes*> groups{&groupA, &groupB};
};

// A coffin fits both groups and takes groupA, the earlier one, which shuts out bouquets. Once the
// stack is empty the choice is dropped, and a bouquet then settles on groupB.
TEST_F(StackStorageTest, TheFirstItemFixesTheEarliestGroupThatListsItUntilEmpty) {
    StackStorage stack(5, groups);
    Stackable* coffin = Item<Coffinish>();
    stack.Add(coffin);
    EXPECT_EQ(stack.CurrentTypes(), &groupA);
    EXPECT_FALSE(stack.CanAdd(StackableType::Bouquet));
    EXPECT_TRUE(stack.CanAdd(StackableType::DeadBody));
    stack.Remove(coffin);
    EXPECT_EQ(stack.CurrentTypes(), nullptr);

    stack.Add(Item<Bouquet>());
    EXPECT_EQ(stack.CurrentTypes(), &groupB);
    EXPECT_FALSE(stack.CanAdd(StackableType::DeadBody));
}

// With capacity 0 the first item is still let in, because an empty stack looks at the kinds alone.
// With one item held, the limit applies and a second coffin is refused.
TEST_F(StackStorageTest, AnEmptyStackIgnoresCapacityAndNoGroupsAcceptNothing) {
    StackStorage zero(0, groups);
    EXPECT_TRUE(zero.CanAdd(StackableType::Coffin));
    zero.Add(Item<Coffinish>());
    EXPECT_FALSE(zero.CanAdd(StackableType::Coffin));
    EXPECT_FALSE(zero.CanAdd(StackableType::Wood)); // no group lists it

    std::vector<StackableTypes*> none;
    StackStorage closed(3, none);
    EXPECT_FALSE(closed.CanAdd(StackableType::Coffin));
}

// The coffin between the two woods makes sure that the search goes by kind and does not simply
// return the top item. Counting an absent kind gives 0, whereas looking one up throws.
TEST_F(StackStorageTest, FindLastIsLastInFirstOutPerKind) {
    StackableTypes mixed{{StackableType::Wood, StackableType::Coffin}};
    std::vector<StackableTypes*> one{&mixed};
    StackStorage stack(5, one);
    Stackable* lowWood = Item<Wood>();
    Stackable* coffin = Item<Coffinish>();
    Stackable* highWood = Item<Wood>();
    for (Stackable* s : {lowWood, coffin, highWood}) stack.Add(s);
    EXPECT_EQ(stack.FindLast(StackableType::Wood), highWood);
    EXPECT_EQ(stack.CalculateCount(StackableType::Wood), 2);
    EXPECT_EQ(stack.CalculateCount(StackableType::Stone), 0);
    stack.Remove(highWood);
    EXPECT_EQ(stack.Data(), (std::vector<Stackable*>{lowWood, coffin}));
}

// Each handler reads the stack while it is being called, so the logged numbers show that the
// change was made before the event went out.
TEST_F(StackStorageTest, EventsFollowTheChange) {
    StackStorage stack(2, groups);
    std::vector<std::string> log;
    stack.Added.Subscribe([&](Stackable*) { log.push_back("added " + std::to_string(stack.Count())); });
    stack.Removed.Subscribe([&](Stackable*) { log.push_back("removed " + std::to_string(stack.Count())); });
    stack.CapacityChanged.Subscribe([&] { log.push_back("capacity " + std::to_string(stack.Capacity())); });
    Stackable* c = Item<Coffinish>();
    stack.Add(c);
    stack.ChangeCapacity(0);
    stack.Remove(c);
    EXPECT_EQ(log, (std::vector<std::string>{"added 1", "capacity 0", "removed 0"}));
}

TEST_F(StackStorageTest, MisuseThrowsTheMessagesAndChangesNothing) {
    StackStorage stack(1, groups);
    Stackable* coffin = Item<Coffinish>();
    stack.Add(coffin);
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // The storage has capacity 1 and holds one coffin. The first case is of an allowed kind and
    // fails for lack of room, the second was never added, and the third asks for a kind that is
    // not held.
    const Case cases[] = {
        {[&] { stack.Add(Item<Coffinish>()); }, "stackable can't be added"},
        {[&] { stack.Remove(Item<Bodyish>()); }, "stackable not in stack"},
        {[&] { stack.FindLast(StackableType::Bouquet); }, "stackableType not in stack"},
    };
    for (const Case& c : cases) {
        // The message is part of what is checked, hence a catch block instead of EXPECT_THROW.
        // ADD_FAILURE does not end the test, so the remaining cases still run.
        try {
            c.call();
            ADD_FAILURE() << "expected " << c.message;
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    try {
        stack.ChangeCapacity(-1);
        ADD_FAILURE() << "negative capacity accepted";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
    }
    // Checked after all the failed calls together: neither the capacity nor the contents may have
    // moved.
    EXPECT_EQ(stack.Capacity(), 1);
    EXPECT_EQ(stack.Data(), (std::vector<Stackable*>{coffin}));
    stack.ChangeCapacity(0); // below the count: nothing is dropped
    EXPECT_EQ(stack.Count(), 1);
}

} // namespace
