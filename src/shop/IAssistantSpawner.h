#pragma once
// Where assistants come into the level (the roster): the assistant upgrades reach each new one
// through this, since the roster builds on the shop and not the other way round.

#include "platform/events/Event.h"

class Assistant;

class IAssistantSpawner {
public:
    virtual ~IAssistantSpawner() = default;
    // Raised with each assistant just spawned, started and placed.
    virtual engine::Event<Assistant*>& SpawnedAssistants() = 0;
};
