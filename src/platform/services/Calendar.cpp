/*
 * Converts between seconds, day numbers and calendar dates, reads and writes dates as
 * day.month.year text, and supplies the current time through a calendar that can be replaced.
 * CivilFromDays undoes DaysFromCivil, and both count years from 1 March. Calendar::Current gives
 * the installed calendar, or the system clock's if there is none.
 */
#include "platform/services/Calendar.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/base/WorldContext.h"

namespace engine {

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count towards the year before, which puts the leap day at the end of a
    // year, where it shifts no later month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year with 1 March as 0: 1 April has month number 1, so (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01, so that
    // date gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero; the shift makes it round down, so doe stays in 0..146096
    // for negative days as well.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // m must be 1 to 12, as it indexes the table; Parse checks the month before calling.
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads exactly `digits` digits at `pos`.
bool Number(std::string_view text, size_t pos, size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    // Checked by hand because from_chars would accept a leading minus and stop quietly at the
    // first other character.
    for (size_t i = pos; i < pos + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    return true;
}

} // namespace

int64_t DateTime::DaysSinceEpoch() const { return DaysFromCivil(year, month, day); }

DateTime DateTime::FromSecondsSinceEpoch(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Times before 1970 leave a negative remainder: -1 becomes day -1 with 86399 seconds, which is
    // 31.12.1969 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string DateTime::DateText() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    return buf;
}

std::string DateTime::Text() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    // Only a date (10 characters) or a date with time (19) fits, so the fixed positions below stay
    // inside the text. A date alone leaves the time fields at their defaults.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!Number(text, 0, 2, t.day) || text[2] != '.' || !Number(text, 3, 2, t.month) || text[5] != '.' ||
        !Number(text, 6, 4, t.year))
        return std::nullopt;
    if (text.size() == 19 &&
        (text[10] != ' ' || !Number(text, 11, 2, t.hour) || text[13] != ':' || !Number(text, 14, 2, t.minute) ||
         text[16] != ':' || !Number(text, 17, 2, t.second)))
        return std::nullopt;
    // Digits alone can't give a negative number, so the time fields need only upper limits.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

// The type is spelled out because `this` isn't const here, while Current looks the calendar up as
// const Calendar.
Calendar::~Calendar() { WorldContext::Uninstall<const Calendar>(this); }

const Calendar& Calendar::Current() {
    static const SystemCalendar system;
    const Calendar* installed = WorldContext::Current().InstalledOrOuter<const Calendar>();
    return installed ? *installed : system;
}

void Calendar::SetCurrent(const Calendar* calendar) { WorldContext::Current().Install(calendar); }

DateTime SystemCalendar::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. A leap second can show as 60, which Parse would
    // reject, so it is lowered to 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

} // namespace engine
