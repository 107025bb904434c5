#pragma once
// The shop's orders: one coffin per body, plus as many of one bouquet kind and one tombstone kind
// as are orderable now. Which kinds are orderable follows each entry's unlock rule at the moment
// the order is made.
//
// Without an orderable Coffin entry the order has no coffin line, so the customer brings no bodies
// and leaves the desk without buying anything; the factory says so once on stderr, naming itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "customers/PurchaseListFactory.h"
#include "unlocking/UnlockRule.h"

namespace engine {
class Fields;
}

class ShopPurchaseListFactory : public PurchaseListFactory {
public:
    // Most bodies one customer may bring: each is an object on its stack and a line of its order.
    static constexpr int32_t kMostBodies = 16;

    // 1 to _maxCount bodies, uniformly.
    std::unique_ptr<PurchaseList> Create() override;
    std::unique_ptr<PurchaseList> Create(int32_t count) override;

    const std::vector<UnlockableStackableItem>& Items() const { return _items; }
    int32_t MaxCount() const { return _maxCount; }

    void Reflect(engine::Fields& f);
    // Set-up from code (level data sets the same fields).
    void Configure(std::vector<UnlockableStackableItem> items, int32_t maxCount = 3);

private:
    const UnlockableStackableItem* FirstAvailable(StackableType type) const;
    // A uniformly drawn orderable entry of `plain` or `upgraded` kind (plain ones listed first),
    // none when there is none.
    const UnlockableStackableItem* RandomAvailable(StackableType plain, StackableType upgraded) const;

    std::vector<UnlockableStackableItem> _items;
    int32_t _maxCount = 3;
    bool _reportedNoCoffin = false;
};
