#pragma once
// A span of play time in whole seconds, and the text it is stored as: "hh:mm:ss", with a day count
// in front ("d.hh:mm:ss") from one day on - 00:59:59, 01:00:00, 1.02:03:04.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Calendar.h"

struct PlayTime {
    int64_t seconds = 0;

    int64_t TotalMinutes() const { return seconds / 60; }
    double Minutes() const { return static_cast<double>(seconds) / 60.0; }
    // The parts of the span, not its totals: after 1 h 2 min 5 s they are 2 and 5.
    int MinutesPart() const { return static_cast<int>(seconds / 60 % 60); }
    int SecondsPart() const { return static_cast<int>(seconds % 60); }

    std::string Text() const;
    // Either form above; none for anything else (a part out of range, a sign, trailing text).
    static std::optional<PlayTime> Parse(std::string_view text);
};

// Dates as the save keeps them, ISO 8601 ("2026-12-24"): one form whatever the device's regional
// settings, so a day stored under one setting reads back under another.
namespace iso {
std::string DateText(const engine::DateTime& day);
std::optional<engine::DateTime> ParseDate(std::string_view text);
} // namespace iso
