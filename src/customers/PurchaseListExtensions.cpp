/*
 * Adds an order line only when an entry was found, so a lookup's null result can be passed
 * straight in.
 */
#include "customers/PurchaseListExtensions.h"

#include "customers/PurchaseList.h"
#include "unlocking/UnlockRule.h"

namespace PurchaseListExtensions {

PurchaseList& TryAdd(PurchaseList& purchaseList, const UnlockableStackableItem* stackableItem, int32_t count) {
    if (stackableItem) purchaseList.Add(stackableItem->StackableType, count);
    return purchaseList;
}

} // namespace PurchaseListExtensions
