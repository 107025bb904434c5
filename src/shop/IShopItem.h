#pragma once
// What a shop row shows of anything on sale: the template bought, its name, price, icon and the
// stable identity under which ownership is saved.

#include <cstdint>
#include <string>

#include "platform/data/Template.h"

template <class T> class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual engine::Template<T> Template() const = 0;
    virtual const std::string& Name() const = 0;
    // 0 marks a free item.
    virtual int32_t Price() const = 0;
    // A sprite name.
    virtual const std::string& Icon() const = 0;
    virtual const std::string& GUID() const = 0;
};
