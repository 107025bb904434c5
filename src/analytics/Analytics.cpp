/*
 * Sends events and profile updates to the analytics client and does the bookkeeping of a new run
 * in the key-value store. The event helpers funnel into FireEvent, while ReportProfile goes
 * straight to the client and raises nothing. Play time comes from the logger that OnStart looks
 * up, so an event fired before that carries zeros.
 */
#include "analytics/Analytics.h"

#include "analytics/AnalyticsPlayTimeLogger.h"
#include "analytics/VorlyID.h"
#include "platform/services/Calendar.h"
#include "platform/store/KeyValueStore.h"

void Analytics::FireEvent(std::string_view eventName, engine::AnalyticsProperties properties) {
    const PlayTime total = AllPlayTime();
    properties["total_playtime_min"] = total.MinutesPart();
    properties["total_playtime_sec"] = total.MinutesPart() * 60 + total.SecondsPart();
    engine::AnalyticsClient::Current().ReportEvent(eventName, properties);
    // Listeners run inside this call, after the client has the event. A listener that fired an
    // event of its own would come back here without end; ReportProfile does not raise EventSent,
    // so it can be called from one.
    EventSent.Raise();
}

void Analytics::LogTime(int64_t elapsedMinutes) { FireEvent("play_time", {{"elapsed_minutes", elapsedMinutes}}); }

void Analytics::OnSoftSpent(std::string_view productType, std::string_view productName, int32_t amount) {
    FireEvent("soft_spent", {{"type", productType}, {"name", productName}, {"amount", amount}});
}

void Analytics::ReportProfile(const engine::ProfileUpdate& update) {
    engine::AnalyticsClient& client = engine::AnalyticsClient::Current();
    client.SetUserId(VorlyID::Value());
    client.ReportProfile(update);
}

PlayTime Analytics::AllPlayTime() const {
    const AnalyticsPlayTimeLogger* logger = _timeLogger.Get();
    return logger ? logger->Time() : PlayTime{};
}

// At start rather than at wake: the wallet has loaded by then, so the balance reported after
// "game_start" is the saved one, and the level lists this object first, so its start still comes
// before any station's.
void Analytics::OnStart() {
    // Looked up before the store check, so events carry the play time even when there is no store
    // to count sessions in.
    _timeLogger = AnalyticsPlayTimeLogger::Instance();
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    const engine::DateTime now = engine::Calendar::Current().Now();
    const std::string today = iso::DateText(now);

    // Each path below leaves regDay set, which the dereferences further down rely on: a new day, a
    // day read back, or today in place of unreadable text.
    std::optional<engine::DateTime> regDay;
    if (!store->HasKey(RegDayKey)) {
        store->SetString(RegDayKey, today);
        ReportProfile({engine::ProfileAttribute::Text("dd/MM/yy", today)});
        regDay = now.Date();
    } else if (!(regDay = iso::ParseDate(store->GetString(RegDayKey)))) {
        store->ReportDamaged(RegDayKey, "is not a date", "counting from today");
        store->SetString(RegDayKey, today);
        regDay = now.Date();
    }

    // Widened before adding, so a stored INT32_MAX does not overflow. The stored count stays at
    // that cap, while the reported one may be one above it.
    const int64_t sessions = static_cast<int64_t>(store->GetInt(SessionCountKey, 0)) + 1;
    store->SetInt(SessionCountKey, static_cast<int32_t>(std::min<int64_t>(sessions, INT32_MAX)));
    const int64_t days = now.DaysSinceEpoch() - regDay->DaysSinceEpoch();
    ReportProfile({engine::ProfileAttribute::Counter("days_in_game", days),
                   engine::ProfileAttribute::Counter("session_count", sessions)});
    FireEvent("game_start", {{"count", sessions}});
    // RegDay keeps no time of day, so the 86400 s run from the start of that day: with 2026-12-24
    // stored, a start at 00:30 on the 25th is 88200 s on and already counts.
    if (!store->HasKey(ReturningDay2Key) && now.SecondsSinceEpoch() - regDay->SecondsSinceEpoch() >= 86400)
        store->SetInt(ReturningDay2Key, 1);
}
