#include "platform/store/JsonRecord.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/Assert.h"
#include "platform/base/JsonNesting.h"

namespace engine {

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

bool IsWhole32(const nlohmann::json& number) {
    switch (number.type()) {
    case nlohmann::json::value_t::number_integer: {
        const int64_t v = number.get<int64_t>();
        return v >= kIntMin && v <= kIntMax;
    }
    case nlohmann::json::value_t::number_unsigned: return number.get<uint64_t>() <= static_cast<uint64_t>(kIntMax);
    case nlohmann::json::value_t::number_float: {
        const double v = number.get<double>();
        return std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(kIntMin) &&
               v <= static_cast<double>(kIntMax);
    }
    default: return true;
    }
}

// Records hold whole 32-bit numbers only: converting anything else to a field would wrap or be
// undefined. The depth is bounded by the caller, so the recursion is too.
const nlohmann::json* FirstBadNumber(const nlohmann::json& value) {
    if (value.is_number()) return IsWhole32(value) ? nullptr : &value;
    if (value.is_structured())
        for (const nlohmann::json& item : value)
            if (const nlohmann::json* bad = FirstBadNumber(item)) return bad;
    return nullptr;
}

} // namespace

std::optional<nlohmann::json> ReadJson(const KeyValueStore& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    // A value of another type makes GetString report the key and hand back "", which then fails to
    // parse; the second report is swallowed, as the store reports each key only once.
    const std::string text = store.GetString(key);
    if (JsonNestingDepth(text) > kMaxRecordDepth) {
        store.ReportUnreadable(key, "is nested more than " + std::to_string(kMaxRecordDepth) + " levels deep");
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        store.ReportUnreadable(key, "is not valid JSON");
        return std::nullopt;
    }
    if (FirstBadNumber(json)) {
        store.ReportUnreadable(key, "holds a number that is not a whole number in the 32-bit range");
        return std::nullopt;
    }
    return json;
}

void WriteJson(KeyValueStore& store, std::string_view key, const nlohmann::json& value) {
    BRIND_ASSERT(FirstBadNumber(value) == nullptr,
                 "records hold whole 32-bit numbers only, and this one would not load back: keep a float or "
                 "64-bit value as an int32 field (scaled if need be) or under a key of its own");
    // Invalid UTF-8 in a string field is replaced rather than thrown: failing the save over one bad
    // character would lose the whole record.
    store.SetString(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace engine
