#pragma once
// Something that announces where a character is heading (queue states, the graveyard, merged
// sources). Icons and off-screen pointers listen to IntentionUpdated.

#include "core/IntentionType.h"
#include "platform/events/Event.h"

class IIntentionSource {
public:
    virtual ~IIntentionSource() = default;
    engine::Event<IntentionType> IntentionUpdated;
};
