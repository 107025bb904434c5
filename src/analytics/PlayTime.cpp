/*
 * Converts play time and calendar dates to and from the text kept in the save. Both readers check
 * the length and separators first, then pass fixed slices to Number, and give none at the first
 * part that does not fit. What Text writes for a span of zero or more, Parse reads back, up to
 * eight digits of days.
 */
#include "analytics/PlayTime.h"

#include <cstdio>

namespace {
// Digits only, at least one; none on anything else.
std::optional<int64_t> Number(std::string_view digits, size_t maxDigits) {
    // The length limit also prevents overflow: callers here allow at most 8 digits, so n stays
    // below 100,000,000.
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

std::string PlayTime::Text() const {
    // 93784 s gives 1 day, 26 % 24 = 2 hours, 3 minutes and 4 seconds, written as 1.02:03:04.
    const int64_t days = seconds / 86400;
    char buffer[48];
    const int hours = static_cast<int>(seconds / 3600 % 24);
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%lld.%02d:%02d:%02d", static_cast<long long>(days), hours, MinutesPart(),
                      SecondsPart());
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, MinutesPart(), SecondsPart());
    return buffer;
}

std::optional<PlayTime> PlayTime::Parse(std::string_view text) {
    int64_t days = 0;
    // The day count is taken off first, so that what remains must be exactly hh:mm:ss. Even the
    // largest count, 99,999,999 days, fits easily in 64 bits as seconds.
    if (const size_t dot = text.find('.'); dot != std::string_view::npos) {
        const auto d = Number(text.substr(0, dot), 8);
        if (!d) return std::nullopt;
        days = *d;
        text.remove_prefix(dot + 1);
    }
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto h = Number(text.substr(0, 2), 2), m = Number(text.substr(3, 2), 2), s = Number(text.substr(6, 2), 2);
    // Hours stop at 23, because longer spans are written with a day count: 25:00:00 is refused,
    // 1.01:00:00 is read.
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    return PlayTime{days * 86400 + *h * 3600 + *m * 60 + *s};
}

namespace iso {

std::string DateText(const engine::DateTime& day) {
    char buffer[16];
    // The zero padding matters, since ParseDate accepts exactly ten characters.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year, day.month, day.day);
    return buffer;
}

std::optional<engine::DateTime> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = Number(text.substr(0, 4), 4), m = Number(text.substr(5, 2), 2), d = Number(text.substr(8, 2), 2);
    if (!y || !m || !d) return std::nullopt;
    // The calendar's own reader checks the day exists (no 2024-02-31).
    char dotted[16];
    // Turns the order round for that reader: 2026-12-24 is passed on as 24.12.2026.
    std::snprintf(dotted, sizeof dotted, "%02d.%02d.%04d", static_cast<int>(*d), static_cast<int>(*m),
                  static_cast<int>(*y));
    return engine::DateTime::Parse(dotted);
}

} // namespace iso
