#pragma once
// The total play time, kept under "AllPlayTime" (see PlayTime.h), counted up by one second for
// each second of game time and stored at each step; "play_time" is reported at 1, 2, ... 10
// minutes of total play, then every 5 (15, 20, ...). A stored text that cannot be read counts from
// zero and is written again, with one line on stderr. The part of a frame beyond the second that
// completes a step is dropped, so long frames count a little less than they last.

#include <string_view>

#include "analytics/PlayTime.h"
#include "core/Singleton.h"

class AnalyticsPlayTimeLogger : public Singleton<AnalyticsPlayTimeLogger> {
public:
    static constexpr std::string_view AllPlayTimeKey = "AllPlayTime";
    static constexpr int TimeAfterChangeIntervalInMinutes = 10;
    static constexpr int FirstIntervalInMinutes = 1;
    static constexpr int SecondIntervalInMinutes = 5;
    static constexpr float DelayBetweenAddIntervalInSeconds = 1.f;

    PlayTime Time() const { return _time; }

    void OnTick(float dt) override;

protected:
    // Read at wake, before the hub's first event, which carries it.
    void OnAwake() override;

private:
    PlayTime _time;
    float _elapsedTime = 0.f;
};
