/*
 * Adds up the time the player spends in each location and turns some of the whole minutes into
 * events. Ticks gather time in _time, and Book moves it into the stored total of _currentLocation,
 * either when the delay is full or when the tracker announces another location. The totals live
 * only in the store, so without one nothing is counted or reported.
 */
#include "analytics/AnalyticsLocationTimeSpend.h"

#include <algorithm>
#include <limits>

#include "analytics/Analytics.h"
#include "platform/data/Fields.h"
#include "platform/store/KeyValueStore.h"
#include "player/PlayerCurrentLocation.h"

// The enum's number is part of the saved key, so renumbering Location would hand old totals to
// other places.
std::string AnalyticsLocationTimeSpend::SaveKey(::Location location) {
    return "Location" + std::to_string(static_cast<int>(location)) + "_SaveKey";
}

namespace {
// Made once: a booking every ten seconds should not build its key anew each time.
const std::string& KeyOf(::Location location) {
    // Indexed by the enum's value, so the order here must follow Location.
    static const std::string keys[] = {AnalyticsLocationTimeSpend::SaveKey(::Location::Shop),
                                       AnalyticsLocationTimeSpend::SaveKey(::Location::Graveyard),
                                       AnalyticsLocationTimeSpend::SaveKey(::Location::Crematorium)};
    // Stands for a location outside the table; Book takes the empty key as a sign to skip the
    // booking. A negative value turns into a huge index and ends up here too.
    static const std::string none;
    const auto i = static_cast<size_t>(location);
    return i < std::size(keys) ? keys[i] : none;
}
} // namespace

void AnalyticsLocationTimeSpend::OnEnable() {
    // Remembers the tracker actually subscribed to, so OnDisable leaves that one even if Configure
    // has set another since.
    _listening = _playerLocation.Get();
    if (PlayerCurrentLocation* tracker = _listening.Get())
        tracker->EnteredLocation.Subscribe(this, &AnalyticsLocationTimeSpend::OnEnteredLocation);
}

void AnalyticsLocationTimeSpend::OnDisable() {
    if (PlayerCurrentLocation* tracker = _listening.Get())
        tracker->EnteredLocation.Unsubscribe(this, &AnalyticsLocationTimeSpend::OnEnteredLocation);
    _listening = nullptr;
}

void AnalyticsLocationTimeSpend::OnStart() {
    // Entry events tell only of later moves; without this, time would go to the shop until the
    // first of them.
    if (const PlayerCurrentLocation* tracker = _playerLocation.Get()) _currentLocation = tracker->Location();
}

void AnalyticsLocationTimeSpend::OnTick(float dt) {
    _time += dt;
    if (_time < static_cast<float>(Delay)) return;
    // Starts again from zero instead of keeping the rest: a tick that reaches 10.3 s books 10 and
    // drops 0.3.
    _time = 0.f;
    Book(Delay);
}

void AnalyticsLocationTimeSpend::OnEnteredLocation(::Location location) {
    // Booked before _currentLocation changes, so the seconds go to the place being left. The
    // fraction is cut off: 7.8 s books 7.
    Book(static_cast<int64_t>(_time));
    _currentLocation = location;
    _time = 0.f;
}

void AnalyticsLocationTimeSpend::Book(int64_t seconds) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    const std::string& key = KeyOf(_currentLocation);
    if (key.empty()) return;
    const int64_t previous = std::max<int64_t>(0, store->GetInt(key, 0));
    // Summed in 64 bits and capped, so a total near the 32-bit limit stays there and does not
    // wrap.
    const int64_t total = std::min<int64_t>(previous + seconds, std::numeric_limits<int32_t>::max());
    store->SetInt(key, static_cast<int32_t>(total));
    const int64_t minutes = total / 60;
    // From 55 s to 65 s the minute goes from 0 to 1 and is reported. From 355 to 365 it becomes 6,
    // which the last test holds back, and from 595 to 605 it becomes 10, which passes.
    if (previous == 0 || previous / 60 == minutes || (total >= 360 && minutes % 10 != 0)) return;
    if (Analytics* hub = Analytics::Instance())
        hub->FireEvent("location" + std::to_string(static_cast<int>(_currentLocation)) + "_time_spend",
                       {{"ellapsed_time", minutes}});
}

void AnalyticsLocationTimeSpend::Reflect(engine::Fields& f) { f("_playerLocation", _playerLocation); }

void AnalyticsLocationTimeSpend::Configure(PlayerCurrentLocation* playerLocation) { _playerLocation = playerLocation; }
