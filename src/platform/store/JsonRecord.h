#pragma once
// JSON records kept as string values: how saved objects live in the store.
//
// Record types describe themselves to nlohmann/json (NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE and friends)
// with members named exactly as their fields, `_value`, `_guidList`, so the text in a save file matches
// the names in the code. A record that cannot be read back, whether its text is not JSON or its JSON
// has the wrong shape, counts as missing and is reported once, like any unreadable value.
//
// Numbers in a record are whole 32-bit values, as every saved number of the game is: a number out
// of that range or with a fraction (4294967346, 1e20, 2.5) makes the record unreadable instead of
// wrapping or converting with undefined behaviour. 50.0 reads as 50.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"

namespace engine {

// Deeper records are refused before parsing (the library's recursive copies would overflow the stack).
inline constexpr size_t kMaxRecordDepth = 64;

// Nothing, silently, for a missing key; nothing, reported, for a non-string value, unparsable or
// too deeply nested text, or a number that is not a whole 32-bit value.
std::optional<nlohmann::json> ReadJson(const KeyValueStore& store, std::string_view key);

// Stores the compact text of `value`.
void WriteJson(KeyValueStore& store, std::string_view key, const nlohmann::json& value);

// Reads the record under `key` into `out`. Returns false, leaving `out` untouched, when there is no
// readable record of T's shape.
template <class T> bool ReadRecord(const KeyValueStore& store, std::string_view key, T& out) {
    std::optional<nlohmann::json> json = ReadJson(store, key);
    if (!json) return false;
    try {
        out = json->get<T>();
        return true;
    } catch (const std::exception&) {
        // nlohmann's type_error / out_of_range for a wrong shape, or whatever a hand-written
        // from_json throws for a value it refuses: either way the saved record is unusable. The
        // library's text quotes the stored value and means nothing to a player, so it stays out.
        store.ReportUnreadable(key, "is not a record of the expected shape");
        return false;
    }
}

template <class T> void WriteRecord(KeyValueStore& store, std::string_view key, const T& record) {
    WriteJson(store, key, nlohmann::json(record));
}

} // namespace engine
