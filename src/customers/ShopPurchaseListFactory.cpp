/*
 * Builds shop orders from the entries orderable at that moment. Create without a count draws one
 * and passes it to the other Create, which looks up a coffin, a bouquet and a tombstone entry and
 * adds the same count of each. A lookup that finds nothing returns null, and TryAdd then leaves
 * the list unchanged.
 */
#include "customers/ShopPurchaseListFactory.h"

#include <cstdio>

#include "customers/PurchaseList.h"
#include "customers/PurchaseListExtensions.h"
#include "platform/data/Fields.h"
#include "platform/services/Random.h"

std::unique_ptr<PurchaseList> ShopPurchaseListFactory::Create() {
    // The upper bound is exclusive, hence the + 1: a _maxCount of 3 draws 1, 2 or 3.
    return Create(engine::Random::Shared().Range(1, _maxCount + 1));
}

std::unique_ptr<PurchaseList> ShopPurchaseListFactory::Create(int32_t count) {
    auto list = std::make_unique<PurchaseList>();
    const UnlockableStackableItem* coffin = FirstAvailable(StackableType::Coffin);
    if (!coffin && !_reportedNoCoffin) {
        _reportedNoCoffin = true;
        std::fprintf(stderr, "%s: no orderable Coffin entry in _items; its customers bring no bodies and buy nothing\n",
                     Describe().c_str());
    }
    // With count 2 and all three kinds found, the order holds 6 items and costs 60.
    PurchaseListExtensions::TryAdd(*list, coffin, count);
    PurchaseListExtensions::TryAdd(*list, RandomAvailable(StackableType::Bouquet, StackableType::UpgradedBouquet), count);
    PurchaseListExtensions::TryAdd(*list, RandomAvailable(StackableType::Tombstone, StackableType::UpgradedTombstone),
                                   count);
    return list;
}

// The result points into _items, so it must not be kept across a change of that list.
const UnlockableStackableItem* ShopPurchaseListFactory::FirstAvailable(StackableType type) const {
    for (const UnlockableStackableItem& item : _items)
        if (item.StackableType == type && item.CanOrder()) return &item;
    return nullptr;
}

const UnlockableStackableItem* ShopPurchaseListFactory::RandomAvailable(StackableType plain,
                                                                       StackableType upgraded) const {
    int32_t candidates = 0;
    for (const UnlockableStackableItem& item : _items)
        if ((item.StackableType == plain || item.StackableType == upgraded) && item.CanOrder()) ++candidates;
    if (candidates == 0) return nullptr;
    // The pick counts down over matching entries only. With entries plain, upgraded, plain and a
    // pick of 2, the two plain ones bring it to 0 and the upgraded one is returned.
    int32_t pick = engine::Random::Shared().Range(0, candidates);
    // Plain entries first, then upgraded ones, each in list order: every entry weighs the same.
    for (StackableType kind : {plain, upgraded})
        for (const UnlockableStackableItem& item : _items)
            if (item.StackableType == kind && item.CanOrder() && pick-- == 0) return &item;
    return nullptr;
}

void ShopPurchaseListFactory::Reflect(engine::Fields& f) {
    f("_items", _items);
    f("_maxCount", _maxCount, 1, kMostBodies);
}

void ShopPurchaseListFactory::Configure(std::vector<UnlockableStackableItem> items, int32_t maxCount) {
    _items = std::move(items);
    _maxCount = maxCount;
}
