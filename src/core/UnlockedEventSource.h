#pragma once
// What a list of unlocked stations needs of the thing that creates them when a buy zone is paid:
// one event per created object, with the created component, whether the unlock restores a saved
// purchase while the level loads (onLoad), and the buy zone's GUID.

#include <string>

#include "platform/events/Event.h"

namespace engine {
class Component;
}

class UnlockedEventSource {
public:
    virtual ~UnlockedEventSource() = default;
    engine::Event<engine::Component*, bool, const std::string&> Unlocked;
};
