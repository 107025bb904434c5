#include "customers/PurchaseList.h"

#include <algorithm>

#include "platform/base/Errors.h"

PurchaseList& PurchaseList::Add(StackableType type, int32_t count) {
    if (count <= 0) return *this;
    auto it = std::find_if(_list.begin(), _list.end(), [type](const Line& l) { return l.first == type; });
    if (it != _list.end())
        it->second += count;
    else
        _list.emplace_back(type, count);
    _totalPrice += count * kPricePerItem;
    return *this;
}

void PurchaseList::Remove(StackableType type) {
    auto it = std::find_if(_list.begin(), _list.end(), [type](const Line& l) { return l.first == type; });
    if (it == _list.end()) throw engine::InvalidOperationException();
    if (it->second > 1)
        --it->second;
    else
        _list.erase(it);
    if (_list.empty()) BecameEmpty.Raise();
}

int32_t PurchaseList::Count(StackableType type) const {
    for (const Line& l : _list)
        if (l.first == type) return l.second;
    return 0;
}
