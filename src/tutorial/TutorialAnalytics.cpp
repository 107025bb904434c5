/*
 * Subscribes one handler to the EventSended of the listed components and hands the names it gets
 * to the analytics hub; with no hub they are dropped. The components subscribed to are kept in a
 * list of their own, so Disable() unsubscribes from those even after Configure() has put other
 * sources in place.
 */
#include "tutorial/TutorialAnalytics.h"

#include "analytics/Analytics.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "tutorial/ITutorialObjectEventSource.h"

void TutorialAnalytics::Reflect(engine::Fields& f) {
    f("_analyticsEventSources", _analyticsEventSources).Require<ITutorialAnalyticsEventSource>();
}

void TutorialAnalytics::Configure(std::vector<engine::Component*> sources) {
    _analyticsEventSources.clear();
    for (engine::Component* c : sources) _analyticsEventSources.emplace_back(c);
}

void TutorialAnalytics::Enable() {
    // Empties _listening first, so a second Enable() does not enter the same source twice.
    Disable();
    _enabled = true;
    for (const auto& ref : _analyticsEventSources) {
        engine::Component* c = ref.Get();
        // A reference that is unset or whose component has gone is skipped, not an error.
        if (!c) continue;
        auto* source = dynamic_cast<ITutorialAnalyticsEventSource*>(c);
        if (!source) throw engine::InvalidCastException();
        source->EventSended.Subscribe(this, &TutorialAnalytics::OnEvent);
        _listening.emplace_back(c);
    }
}

void TutorialAnalytics::Disable() {
    _enabled = false;
    for (const auto& ref : _listening)
        if (auto* source = dynamic_cast<ITutorialAnalyticsEventSource*>(ref.Get()))
            source->EventSended.Unsubscribe(this, &TutorialAnalytics::OnEvent);
    _listening.clear();
}

void TutorialAnalytics::OnStart() {
    if (_enabled) Fire("tutorial_start");
}

void TutorialAnalytics::OnEvent(const std::string& eventName) { Fire(eventName); }

void TutorialAnalytics::Fire(const std::string& eventName) {
    if (Analytics* hub = Analytics::Instance()) hub->FireEvent(eventName);
}
