// Orders: lines, prices, the shop's factory and the customer catalogue.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "customers/CustomersContent.h"
#include "customers/PurchaseList.h"
#include "customers/PurchaseView.h"
#include "customers/ShopPurchaseListFactory.h"
#include "platform/base/Errors.h"
#include "platform/services/Random.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stacks/IconByStackable.h"
#include "unlocking/UnlockRule.h"

namespace {

using T = StackableType;

// Checks how an order's lines merge, shrink and are priced, how the factory turns a set of
// orderable kinds into an order, and how the icon table, the line view and the catalogue pick what
// they give back. Some tests build a PurchaseList by hand; others get one from Factory, which sets
// up a component on an object in the fixture's own world. Kinds handed to Factory share one rule
// that leaves them orderable. Random picks are judged over many draws, by range or share, not by a
// single result.
class Orders : public ::testing::Test {
protected:
    ShopPurchaseListFactory* Factory(std::vector<T> kinds) {
        std::vector<UnlockableStackableItem> items;
        // Order and repeats are kept: a kind listed twice becomes two entries, which the weighting
        // test depends on. The items hold the rule's address, not a copy.
        for (T k : kinds) items.push_back({k, &always});
        auto* f = world.Make("Customer")->AddComponent<ShopPurchaseListFactory>();
        f->Configure(items);
        return f;
    }
    engine::testing::TestWorld world;
    AlwaysUnlockRule always;
};

TEST_F(Orders, LinesGrowInOrderAndThePriceIsTenAnItem) {
    PurchaseList list;
    // The second coffin add grows the line already there, so 2 + 1 gives 3 in first place and
    // bouquets stay second. The price is (3 + 1) x 10 = 40.
    list.Add(T::Coffin, 2).Add(T::Bouquet, 1).Add(T::Coffin, 1).Add(T::Tombstone, 0);
    ASSERT_EQ(list.Items().size(), 2u); // no line of nothing: it could never be delivered
    EXPECT_EQ(list.Items()[0], PurchaseList::Line(T::Coffin, 3));
    EXPECT_EQ(list.Items()[1], PurchaseList::Line(T::Bouquet, 1));
    EXPECT_EQ(list.TotalPrice(), 40);
}

TEST_F(Orders, EmptyingTheOrderFiresOnceAndKeepsThePrice) {
    PurchaseList list;
    list.Add(T::Coffin, 2).Add(T::Bouquet, 1);
    int emptied = 0;
    list.BecameEmpty.Subscribe([&] { ++emptied; });
    // Each Remove takes one item, not the whole line. After these two calls one coffin is left, so
    // the event must still be silent.
    list.Remove(T::Coffin);
    list.Remove(T::Bouquet);
    EXPECT_EQ(emptied, 0);
    list.Remove(T::Coffin);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(emptied, 1);
    // The price counts what was ordered, not what is still owed: 3 items x 10 stays 30 after the
    // last delivery, so the sum can still be read once the order is empty.
    EXPECT_EQ(list.TotalPrice(), 30);
    EXPECT_THROW(list.Remove(T::Coffin), engine::InvalidOperationException);
    EXPECT_EQ(emptied, 1);
}

// The price of the whole order is money like the balance: it saturates instead of wrapping into a
// negative price (which would pay nothing, or take money, for the largest orders).
TEST_F(Orders, ThePriceAndTheLinesSaturateAtTheLargestValue) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    PurchaseList list;
    // The first add is priced at 2147483640, only 7 below the limit, so the second already has to
    // saturate. The coffin count, 429496728, still fits, which shows that price and line counts
    // are capped separately.
    list.Add(T::Coffin, most / 10).Add(T::Coffin, most / 10).Add(T::Bouquet, most);
    EXPECT_EQ(list.TotalPrice(), most);
    EXPECT_EQ(list.Count(T::Coffin), 2 * (most / 10));
    list.Add(T::Bouquet, 1);
    EXPECT_EQ(list.Count(T::Bouquet), most);
    EXPECT_EQ(list.TotalPrice(), most);
    // The list still has lines here, so this is the refusal for a kind that was not ordered, not
    // the one for an empty order. The exception is caught by hand because its text is checked too.
    try {
        list.Remove(T::Urn);
        ADD_FAILURE() << "an urn was never ordered";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("PurchaseList::Remove of Urn"), std::string::npos) << e.what();
    }
}

// Orders reuse the memory of dropped ones: a new order must still start as a new one.
TEST_F(Orders, AnOrderMadeWhereAnotherWasStartsEmptyAndUnheard) {
    ShopPurchaseListFactory* factory = Factory({T::Coffin, T::Bouquet, T::Tombstone});
    int oldHeard = 0;
    auto first = factory->Create(2);
    first->BecameEmpty.Subscribe([&] { ++oldHeard; });
    // Kept only to compare addresses; it must not be dereferenced once the order is dropped.
    const PurchaseList* where = first.get();
    // The drop has to come before the second Create, or the memory would still be in use and could
    // not be handed out again.
    first.reset();
    auto second = factory->Create(1);
    EXPECT_EQ(second.get(), where) << "the dropped order's memory was not reused";
    ASSERT_EQ(second->Items().size(), 3u);
    EXPECT_EQ(second->TotalPrice(), 30);
    EXPECT_TRUE(second->BecameEmpty.Empty());
    // Emptying the second order fires its event. A subscription surviving from the first would
    // show up in oldHeard.
    for (T kind : {T::Coffin, T::Bouquet, T::Tombstone}) second->Remove(kind);
    EXPECT_TRUE(second->Empty());
    EXPECT_EQ(oldHeard, 0);
}

TEST_F(Orders, RemovingAMiddleLineKeepsTheOthersInOrder) {
    PurchaseList list;
    list.Add(T::Coffin, 1).Add(T::Bouquet, 2).Add(T::Tombstone, 1);
    // Bouquets go from 2 to 1 and keep their line; the coffin line then reaches 0 and disappears,
    // so the later lines move up one index.
    list.Remove(T::Bouquet);
    list.Remove(T::Coffin);
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0], PurchaseList::Line(T::Bouquet, 1));
    EXPECT_EQ(list.Items()[1], PurchaseList::Line(T::Tombstone, 1));
    list.Add(T::Coffin, 1); // a kind that went is appended again, after the others
    EXPECT_EQ(list.Items()[2], PurchaseList::Line(T::Coffin, 1));
    // Five items were added in all (1 + 2 + 1 + 1), and the two removals do not lower the price.
    EXPECT_EQ(list.TotalPrice(), 50);
}

TEST_F(Orders, ARandomOrderHoldsOneToThreeOfEachLine) {
    ShopPurchaseListFactory* factory = Factory({T::Coffin, T::Bouquet, T::Tombstone});
    std::map<int32_t, int> seen;
    for (int i = 0; i < 300; ++i) {
        auto order = factory->Create();
        ASSERT_EQ(order->Items().size(), 3u);
        // One count is drawn for the whole order and used for each line, so with three lines the
        // price is 3 x n x 10.
        const int32_t n = order->Items()[0].second;
        for (const auto& line : order->Items()) EXPECT_EQ(line.second, n);
        EXPECT_EQ(order->TotalPrice(), 30 * n);
        ++seen[n];
    }
    EXPECT_EQ(seen.size(), 3u);
    // The map is sorted by key, so its ends are the smallest and largest counts drawn. With three
    // distinct keys they can only be 1, 2 and 3.
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST_F(Orders, WhatIsOrderableDecidesTheLines) {
    struct Case {
        std::vector<T> items;
        std::vector<T> lines;
    } cases[] = {
        {{T::Coffin, T::Tombstone}, {T::Coffin, T::Tombstone}}, // no bouquet entry: 20 x count
        {{T::Tombstone, T::Coffin}, {T::Coffin, T::Tombstone}}, // coffins first whatever the list order
        {{T::Coffin}, {T::Coffin}},
        {{T::Bouquet}, {T::Bouquet}}, // no coffin entry: no coffin line (said once on stderr)
    };
    for (const Case& c : cases) {
        auto order = Factory(c.items)->Create(2);
        ASSERT_EQ(order->Items().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(order->Items()[i], PurchaseList::Line(c.lines[i], 2));
        EXPECT_EQ(order->TotalPrice(), 20 * static_cast<int32_t>(c.lines.size()));
    }
}

TEST_F(Orders, EachOrderableEntryWeighsTheSame) {
    // Two plain bouquet entries and one upgraded: the plain kind two times in three.
    ShopPurchaseListFactory* factory = Factory({T::Coffin, T::Bouquet, T::UpgradedBouquet, T::Bouquet});
    int plain = 0;
    const int draws = 3000;
    // An order gets one bouquet line, its kind drawn from the three bouquet entries, so Contains
    // adds 1 for a plain draw and 0 for an upgraded one.
    for (int i = 0; i < draws; ++i) plain += factory->Create(1)->Contains(T::Bouquet);
    // For 3000 draws the standard deviation is about 0.0086, so the tolerance is roughly three and
    // a half of them. Fewer draws would need a wider one.
    EXPECT_NEAR(static_cast<double>(plain) / draws, 2.0 / 3.0, 0.03);
}

TEST_F(Orders, TheIconTableGivesTheFirstRowOfAKindOrNone) {
    IconByStackable icons;
    icons.SetIcons({{T::Coffin, "a"}, {T::Coffin, "b"}, {T::Bouquet, "c"}});
    // The lookup returns a pointer that is null for a kind without a row, so it is checked before
    // being read.
    ASSERT_NE(icons.GetIconByType(T::Coffin), nullptr);
    EXPECT_EQ(*icons.GetIconByType(T::Coffin), "a");
    EXPECT_EQ(icons.GetIconByType(T::Tombstone), nullptr);
}

TEST_F(Orders, AnOrderLineShowsTheCountAndThePictureOfItsKindOrNone) {
    IconByStackable icons;
    icons.SetIcons({{T::Coffin, "coffin"}, {T::Bouquet, "bouquet"}});
    engine::SceneObject* o = world.Make("Line");
    auto* image = world.Make("Icon", o)->AddComponent<engine::ui::Image>();
    auto* text = world.Make("Count", o)->AddComponent<engine::ui::Text>();
    auto* view = o->AddComponent<PurchaseView>();
    view->Configure(&icons, image, text);
    struct Case {
        T type;
        int32_t amount;
        const char* text;
        const char* sprite;
    };
    // In turn on one view: a kind without a row clears the picture the line had.
    const Case cases[] = {{T::Coffin, 2, "2", "coffin"}, {T::Tombstone, 13, "13", ""}, {T::Bouquet, 0, "0", "bouquet"}};
    // A picture that no case expects, so a Display that left the image alone would fail on the
    // first case.
    image->SetSprite("as made");
    for (const Case& c : cases) {
        view->Display(c.type, c.amount);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(image->sprite(), c.sprite) << c.text;
    }
}

TEST_F(Orders, TheCatalogueDrawsOnlyAvailableEntriesOfAKind) {
    UnlockRule never; // a counter that never gets there
    IntProgress counter;
    never.Configure(&counter, 1);
    auto entry = [](UnlockRule* rule, CustomerType kind) {
        Pair p;
        p.UnlockRule = rule;
        p._kind = kind;
        return p;
    };
    CustomersContent content;
    content.SetCustomers({entry(&always, CustomerType::Human), entry(&never, CustomerType::Creature),
                          entry(&always, CustomerType::Human)});
    // Counts open entries, not distinct kinds: the two human entries give 2, and the locked
    // creature is left out.
    EXPECT_EQ(content.AvailableTypesCount(), 2);
    // The only entry that passes this filter is locked, so nothing is left to draw and the result
    // is null.
    EXPECT_EQ(content.TryGetRandomEntry([](CustomerType k) { return k == CustomerType::Creature; }), nullptr);
    int first = 0;
    for (int i = 0; i < 400; ++i)
        first += content.TryGetRandomEntry([](CustomerType k) { return k == CustomerType::Human; }) ==
                 &content.Customers()[0];
    // The two open human entries should share the draws evenly: 200 of 400 expected, with a
    // standard deviation of 10, so the bounds lie five deviations away. The entries are alike, so
    // the first is told apart by its address in the catalogue.
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 250);
}

} // namespace
