#include "customers/PurchaseList.h"

#include <algorithm>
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

PurchaseList& PurchaseList::Add(StackableType type, int32_t count) {
    if (count <= 0) return *this;
    if (Line* line = Find(type)) {
        line->second += count;
    } else {
        // Only a kind outside the enumeration could get here with every line taken.
        if (_count == _lines.size()) throw engine::InvalidOperationException("an order holds one line per item kind");
        _lines[_count++] = Line(type, count);
    }
    _totalPrice += count * kPricePerItem;
    return *this;
}

void PurchaseList::Remove(StackableType type) {
    Line* line = Find(type);
    if (!line) throw engine::InvalidOperationException();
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
