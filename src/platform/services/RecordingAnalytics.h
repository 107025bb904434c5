#pragma once
// An analytics client for tests: keeps every call, in order, for assertions.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsClient.h"

namespace engine {

class RecordingAnalytics final : public AnalyticsClient {
public:
    enum class CallKind { Event, UserId, Profile };

    struct Call {
        CallKind kind = CallKind::Event;
        std::string name; // the event's name, or the user id
        AnalyticsProperties properties;
        ProfileUpdate profile;
    };

    void ReportEvent(std::string_view name, const AnalyticsProperties& properties) override;
    using AnalyticsClient::ReportEvent;
    void SetUserId(std::string_view id) override;
    void ReportProfile(const ProfileUpdate& update) override;

    const std::vector<Call>& calls() const { return _calls; }
    // The events alone, in order.
    std::vector<const Call*> Events() const;
    // The last event of that name (any name when empty); nullptr when none.
    const Call* LastEvent(std::string_view name = {}) const;
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

} // namespace engine
