/*
 * Appends reports of all three kinds to one list, so their relative order is kept, and answers
 * queries by scanning it.
 */
#include "platform/services/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::ReportEvent(std::string_view name, const AnalyticsProperties& properties) {
    _calls.push_back({CallKind::Event, std::string(name), properties, {}});
}

void RecordingAnalytics::SetUserId(std::string_view id) { _calls.push_back({CallKind::UserId, std::string(id), {}, {}}); }

void RecordingAnalytics::ReportProfile(const ProfileUpdate& update) {
    _calls.push_back({CallKind::Profile, std::string(), {}, update});
}

// The pointers refer into _calls, so the next report or Clear can leave them dangling.
std::vector<const RecordingAnalytics::Call*> RecordingAnalytics::Events() const {
    std::vector<const Call*> out;
    for (const Call& c : _calls)
        if (c.kind == CallKind::Event) out.push_back(&c);
    return out;
}

const RecordingAnalytics::Call* RecordingAnalytics::LastEvent(std::string_view name) const {
    // Searches from the newest back: after events a, b, a, asking for a gives the third call.
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->kind == CallKind::Event && (name.empty() || it->name == name)) return &*it;
    return nullptr;
}

} // namespace engine
