#pragma once
// Tutorial objects: small components on the real stations and characters that watch the game's own
// events and complete the tutorial's conditions. Enable()/Disable() are plain calls made by the
// tutorial behaviour (not the engine's enable hooks): they start and stop the watching.
//
// Those that name analytics events raise EventSended with the event's name.

#include <string>

#include "platform/events/Event.h"

class ITutorialObjectEventSource {
public:
    virtual ~ITutorialObjectEventSource() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class ITutorialAnalyticsEventSource {
public:
    virtual ~ITutorialAnalyticsEventSource() = default;
    engine::Event<const std::string&> EventSended;

protected:
    void Send(const std::string& eventName) { EventSended.Raise(eventName); }
};
