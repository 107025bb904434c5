#pragma once
// One customer's order: lines of item kind and count, in the order they were added, and the price
// of the whole order (10 per ordered item). Removing items never lowers TotalPrice: the customer
// pays for everything it ordered once the last item has been delivered.
//
// Owned by its customer and replaced whole when a new order is made.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "stacks/StackableType.h"

class PurchaseList {
public:
    static constexpr int32_t kPricePerItem = 10;
    using Line = std::pair<StackableType, int32_t>;

    engine::Event<> BecameEmpty;

    // Grows the kind's line (or appends one) and the price. A count of 0 or less adds nothing: a
    // line that can never be delivered would keep the order from ever becoming empty.
    PurchaseList& Add(StackableType type, int32_t count);
    // One item of the kind out of the order; BecameEmpty after the last line goes. Throws
    // InvalidOperationException when the order has no line of that kind.
    void Remove(StackableType type);

    const std::vector<Line>& Items() const { return _list; }
    int32_t Count(StackableType type) const;
    bool Contains(StackableType type) const { return Count(type) > 0; }
    int32_t TotalPrice() const { return _totalPrice; }
    bool Empty() const { return _list.empty(); }

private:
    std::vector<Line> _list;
    int32_t _totalPrice = 0;
};
