#pragma once
// What analytics hears of an upgrade shop: each purchase of a level, with the kind's class name
// and the price paid, before the level changes.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/events/Event.h"

class IModificationPlacement {
public:
    using UpgradingHandler = std::function<void(std::string_view kind, int32_t price)>;

    virtual ~IModificationPlacement() = default;
    virtual engine::EventToken SubscribeUpgrading(UpgradingHandler handler) = 0;
    virtual void UnsubscribeUpgrading(engine::EventToken token) = 0;
};
