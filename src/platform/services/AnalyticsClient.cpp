/*
 * Turns event properties and profile updates into JSON and finds the client that reports go to.
 * Current asks the current world for its installed client and falls back to one whose methods do
 * nothing, so callers need no null check.
 */
#include "platform/services/AnalyticsClient.h"

#include "platform/base/WorldContext.h"

namespace engine {

namespace {

class DroppingAnalytics final : public AnalyticsClient {
public:
    void ReportEvent(std::string_view, const AnalyticsProperties&) override {}
    void SetUserId(std::string_view) override {}
    void ReportProfile(const ProfileUpdate&) override {}
};

} // namespace

nlohmann::json AnalyticsValue::ToJson() const {
    // The stored type decides the JSON type: a whole 3 stays an integer, and true stays a boolean
    // rather than 1.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, _value);
}

nlohmann::json ToJson(const AnalyticsProperties& properties) {
    // Made an object explicitly, because a default json value is null and empty properties would
    // come out as null instead of {}.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : properties) out[key] = value.ToJson();
    return out;
}

const char* ToString(ProfileAttributeKind kind) {
    switch (kind) {
    case ProfileAttributeKind::Text: return "text";
    case ProfileAttributeKind::Counter: return "counter";
    case ProfileAttributeKind::Number: return "number";
    }
    return "text";
}

nlohmann::json ToJson(const ProfileUpdate& update) {
    nlohmann::json out = nlohmann::json::array();
    for (const ProfileAttribute& a : update)
        out.push_back({{"kind", ToString(a.kind)}, {"name", a.name}, {"value", a.value.ToJson()}});
    return out;
}

// Keeps the world from holding a pointer to a destroyed client.
AnalyticsClient::~AnalyticsClient() { WorldContext::Uninstall(this); }

AnalyticsClient& AnalyticsClient::Current() {
    static DroppingAnalytics dropping;
    AnalyticsClient* installed = WorldContext::Current().Installed<AnalyticsClient>();
    return installed ? *installed : dropping;
}

void AnalyticsClient::SetCurrent(AnalyticsClient* client) { WorldContext::Current().Install(client); }

} // namespace engine
