#pragma once
// Adding an entry that may be missing.

#include <cstdint>

class PurchaseList;
struct UnlockableStackableItem;

namespace PurchaseListExtensions {
// Adds `count` of the entry's kind when there is an entry; the list either way.
PurchaseList& TryAdd(PurchaseList& purchaseList, const UnlockableStackableItem* stackableItem, int32_t count);
} // namespace PurchaseListExtensions
