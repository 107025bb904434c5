#pragma once
// One customer's order: lines of item kind and count, in the order they were added, and the price
// of the whole order (10 per ordered item). Removing items never lowers TotalPrice: the customer
// pays for everything it ordered once the last item has been delivered.
//
// Owned by its customer and replaced whole when a new order is made. A customer makes a new
// order each time it leaves the shop queue for a desk, so orders allocate nothing: the lines sit
// in the order itself (one per item kind at most) and orders reuse the memory of those dropped.
// Reused memory means a pointer kept to an order can come to point at another one: whoever must
// tell them apart keeps the Serial, which no two orders of a run share.
//
// TotalPrice and the line counts saturate at the largest 32-bit value, as the balance does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/events/Event.h"
#include "stacks/StackableType.h"

class PurchaseList {
public:
    static constexpr int32_t kPricePerItem = 10;
    using Line = std::pair<StackableType, int32_t>;

    engine::Event<> BecameEmpty;

    PurchaseList();

    // Grows the kind's line (or appends one) and the price. A count of 0 or less adds nothing: a
    // line that can never be delivered would keep the order from ever becoming empty.
    PurchaseList& Add(StackableType type, int32_t count);
    // One item of the kind out of the order; BecameEmpty after the last line goes. Throws
    // InvalidOperationException when the order has no line of that kind.
    void Remove(StackableType type);

    std::span<const Line> Items() const { return {_lines.data(), _count}; }
    int32_t Count(StackableType type) const;
    bool Contains(StackableType type) const { return Count(type) > 0; }
    int32_t TotalPrice() const { return _totalPrice; }
    bool Empty() const { return _count == 0; }
    // Unique among the orders of the run (from 1).
    uint64_t Serial() const { return _serial; }

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

private:
    Line* Find(StackableType type);

    std::array<Line, std::size(kAllStackableTypes)> _lines{};
    std::size_t _count = 0;
    int32_t _totalPrice = 0;
    uint64_t _serial;
};
