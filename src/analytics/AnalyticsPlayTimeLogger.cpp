/*
 * Counts game time into a running total and tells the hub when that total reaches a reporting
 * mark. OnAwake restores the total, then OnTick adds one second at a time and saves it before
 * anything is reported.
 */
#include "analytics/AnalyticsPlayTimeLogger.h"

#include "analytics/Analytics.h"
#include "platform/store/KeyValueStore.h"

void AnalyticsPlayTimeLogger::OnAwake() {
    // Zero is the fallback for no store, no key and unreadable text alike.
    _time = {};
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store || !store->HasKey(AllPlayTimeKey)) return;
    if (const auto stored = PlayTime::Parse(store->GetString(AllPlayTimeKey))) {
        _time = *stored;
        return;
    }
    store->ReportDamaged(AllPlayTimeKey, "is not a play time", "counting from zero");
    store->SetString(AllPlayTimeKey, _time.Text());
}

void AnalyticsPlayTimeLogger::OnTick(float dt) {
    _elapsedTime += dt;
    if (_elapsedTime < DelayBetweenAddIntervalInSeconds) return;
    const double before = _time.Minutes();
    const int64_t interval = before >= TimeAfterChangeIntervalInMinutes ? SecondIntervalInMinutes : FirstIntervalInMinutes;
    const int64_t whole = static_cast<int64_t>(before);
    _time.seconds += 1;
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetString(AllPlayTimeKey, _time.Text());
    _elapsedTime = 0.f;
    // The next multiple of the interval above the old total. At 9:59 it is 9 - 0 + 1 = 10, so the
    // step to 10:00 reports; from 10:00 the interval is 5 and the next mark is 15. A one-second
    // step reaches a mark just once.
    const int64_t threshold = whole - whole % interval + interval;
    if (_time.Minutes() >= static_cast<double>(threshold))
        if (Analytics* hub = Analytics::Instance()) hub->LogTime(_time.TotalMinutes());
}
