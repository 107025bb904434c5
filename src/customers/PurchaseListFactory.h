#pragma once
// Makes customers' orders. The shop's factory is the only kind.

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

class PurchaseList;

class PurchaseListFactory : public engine::Component {
public:
    // A random-size order.
    virtual std::unique_ptr<PurchaseList> Create() = 0;
    // An order for `count` bodies.
    virtual std::unique_ptr<PurchaseList> Create(int32_t count) = 0;
};
