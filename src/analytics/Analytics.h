#pragma once
// The analytics hub: every game event goes out through FireEvent, which adds the two play-time
// properties ("total_playtime_min", "total_playtime_sec": the minutes and seconds parts of the
// total play time) and raises EventSent after the client has it.
//
// Game start, once per run when the hub starts (before the level's stations start, so
// "game_start" is the first event of a run): the first start stores the day under "RegDay"
// (ISO 8601, 2026-12-24) and sets the profile's "dd/MM/yy" to it; every start counts
// "SessionCount" up, adds the whole days since "RegDay" to "days_in_game" and the new count to
// "session_count", reports "game_start" with "count", and from a day after the first on stores
// "ReturningDay2" = 1. A "RegDay" that cannot be read is taken as today and written again, with
// one line on stderr. Each profile report is preceded by the user id (VorlyID).

#include <cstdint>
#include <string_view>

#include "analytics/PlayTime.h"
#include "core/Singleton.h"
#include "platform/events/Event.h"
#include "platform/services/AnalyticsClient.h"

class AnalyticsPlayTimeLogger;

class Analytics : public Singleton<Analytics> {
public:
    static constexpr std::string_view RegDayKey = "RegDay";
    static constexpr std::string_view SessionCountKey = "SessionCount";
    static constexpr std::string_view ReturningDay2Key = "ReturningDay2";

    engine::Event<> EventSent;

    void FireEvent(std::string_view eventName, engine::AnalyticsProperties properties = {});
    // "play_time" with "elapsed_minutes".
    void LogTime(int64_t elapsedMinutes);
    // "soft_spent" with "type", "name" and "amount".
    void OnSoftSpent(std::string_view productType, std::string_view productName, int32_t amount);
    // Reports a profile update, after the user id.
    static void ReportProfile(const engine::ProfileUpdate& update);

    PlayTime AllPlayTime() const;

    void OnStart() override;

private:
    engine::Ref<AnalyticsPlayTimeLogger> _timeLogger;
};
