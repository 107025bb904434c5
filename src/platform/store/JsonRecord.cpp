#include "platform/store/JsonRecord.h"

namespace engine {

std::optional<nlohmann::json> ReadJson(const KeyValueStore& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    // A value of another type makes GetString report the key and hand back "", which then fails to
    // parse; the second report is swallowed, as the store reports each key only once.
    const std::string text = store.GetString(key);
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        store.ReportUnreadable(key, "is not valid JSON");
        return std::nullopt;
    }
    return json;
}

void WriteJson(KeyValueStore& store, std::string_view key, const nlohmann::json& value) {
    // Invalid UTF-8 in a string field is replaced rather than thrown: failing the save over one bad
    // character would lose the whole record.
    store.SetString(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace engine
