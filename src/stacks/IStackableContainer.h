#pragma once
// What a stack's visual container shows to the displays that follow it (counters over a pile).

#include "platform/events/Event.h"

class Stackable;

class IStackableContainer {
public:
    virtual ~IStackableContainer() = default;
    engine::Event<Stackable*> Added; // an item joined the container (its flight starts)
    engine::Event<> Removed;         // an item left
    // World height of the top of the pile; 0 when empty.
    virtual float FindTopPositionY() const = 0;
};
