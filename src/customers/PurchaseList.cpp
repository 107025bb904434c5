#include "customers/PurchaseList.h"

#include <algorithm>
#include <limits>
#include <string>
#include <new>

#include "platform/base/Errors.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// The link to the next free order stays readable: the leak checker follows it.
#define BRIND_ORDER_FREED(p) ASAN_POISON_MEMORY_REGION(static_cast<char*>(p) + 16, sizeof(PurchaseList) - 16)
#define BRIND_ORDER_TAKEN(p) ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(static_cast<void*>(p)) + 16, sizeof(PurchaseList) - 16)
#else
#define BRIND_ORDER_FREED(p) ((void)(p))
#define BRIND_ORDER_TAKEN(p) ((void)(p))
#endif

namespace {
// The memory of dropped orders, for the next ones. Orders live on the main thread; the list is
// per thread all the same, so an order made elsewhere never races it.
struct FreeOrder {
    FreeOrder* next;
};
thread_local FreeOrder* g_freeOrders = nullptr;
} // namespace

void* PurchaseList::operator new(std::size_t size) {
    if (size == sizeof(PurchaseList) && g_freeOrders) {
        // Poisoned while free, so the address sanitizer still sees an order used after it went.
        FreeOrder* order = g_freeOrders;
        BRIND_ORDER_TAKEN(order);
        g_freeOrders = order->next;
        return order;
    }
    return ::operator new(size);
}

void PurchaseList::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size != sizeof(PurchaseList)) {
        ::operator delete(memory);
        return;
    }
    g_freeOrders = ::new (memory) FreeOrder{g_freeOrders};
    BRIND_ORDER_FREED(memory);
}

PurchaseList::Line* PurchaseList::Find(StackableType type) {
    for (std::size_t i = 0; i < _count; ++i)
        if (_lines[i].first == type) return &_lines[i];
    return nullptr;
}

namespace {
// Sums stop at the largest 32-bit value, as the balance does: a price that wrapped would turn
// negative and pay nothing (or take money) for the largest orders.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
uint64_t g_nextSerial = 0;
} // namespace

PurchaseList::PurchaseList() : _serial(++g_nextSerial) {}

PurchaseList& PurchaseList::Add(StackableType type, int32_t count) {
    if (count <= 0) return *this;
    if (Line* line = Find(type)) {
        line->second = SaturatingAdd(line->second, count);
    } else {
        // Only a kind outside the enumeration could get here with every line taken.
        if (_count == _lines.size())
            throw engine::InvalidOperationException("PurchaseList::Add of " + std::string(ToString(type)) +
                                                    ": an order holds one line per item kind");
        _lines[_count++] = Line(type, count);
    }
    _totalPrice = SaturatingAdd(_totalPrice, static_cast<int64_t>(count) * kPricePerItem);
    return *this;
}

void PurchaseList::Remove(StackableType type) {
    Line* line = Find(type);
    if (!line)
        throw engine::InvalidOperationException("PurchaseList::Remove of " + std::string(ToString(type)) +
                                                ": the order has no line of that kind");
    if (line->second > 1) {
        --line->second;
        return;
    }
    std::copy(line + 1, _lines.data() + _count, line);
    --_count;
    if (_count == 0) BecameEmpty.Raise();
}

int32_t PurchaseList::Count(StackableType type) const {
    for (std::size_t i = 0; i < _count; ++i)
        if (_lines[i].first == type) return _lines[i].second;
    return 0;
}
