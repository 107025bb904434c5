#pragma once
// The wall-clock date and time of day, behind an interface so tests can fake "today".
//
// Local time of the device, to the second. Text form, the one the save file keeps (analytics'
// registration day): "dd.MM.yyyy" for a date, "dd.MM.yyyy HH:mm:ss" with the time. It is fixed
// rather than taken from the device's regional settings so that a value written under one setting
// is still read back after the player changes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59

    // Whole days since 1970-01-01 (negative before), ignoring the time of day.
    int64_t DaysSinceEpoch() const;
    int64_t SecondsSinceEpoch() const { return DaysSinceEpoch() * 86400 + hour * 3600 + minute * 60 + second; }
    static DateTime FromSecondsSinceEpoch(int64_t seconds);

    // Midnight of the same day.
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    DateTime AddSeconds(int64_t seconds) const { return FromSecondsSinceEpoch(SecondsSinceEpoch() + seconds); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }

    std::string DateText() const; // "dd.MM.yyyy"
    std::string Text() const;     // "dd.MM.yyyy HH:mm:ss"
    // Either form; none for anything else, including impossible dates (31.02.2024).
    static std::optional<DateTime> Parse(std::string_view text);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Calendar {
public:
    virtual ~Calendar();
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }

    // The calendar installed in the current world or below it, else the system's.
    static const Calendar& Current();
    static void SetCurrent(const Calendar* calendar);
};

// The device's local time.
class SystemCalendar final : public Calendar {
public:
    DateTime Now() const override;
};

// A clock that says what it is told, for tests.
class FixedCalendar final : public Calendar {
public:
    explicit FixedCalendar(DateTime now = {}) : _now(now) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(int64_t seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
};

} // namespace engine
