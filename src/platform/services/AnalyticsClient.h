#pragma once
// Where game events and the player's profile are reported. The game talks to this interface only;
// which service receives the reports is the app's choice (by default a JSON-lines file beside the
// save, see JsonLinesAnalytics; tests record them, see RecordingAnalytics).
//
// Calls are made on the main thread and must return quickly; a client that sends over a network
// does so on its own. A client never throws into game code.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One property value: a whole number, a number, a flag or a text. Built from any of those types
// directly, so `{"count", 3}` or `{"name", "Grave"}` need no casts (and a string literal never
// turns into a bool).
class AnalyticsValue {
public:
    using Storage = std::variant<int64_t, double, bool, std::string>;

    AnalyticsValue() : _value(int64_t{0}) {}
    AnalyticsValue(bool b) : _value(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    AnalyticsValue(T n) : _value(static_cast<int64_t>(n)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    AnalyticsValue(T x) : _value(static_cast<double>(x)) {}
    AnalyticsValue(std::string s) : _value(std::move(s)) {}
    AnalyticsValue(std::string_view s) : _value(std::string(s)) {}
    AnalyticsValue(const char* s) : _value(std::string(s)) {}

    const Storage& value() const { return _value; }
    template <class T> const T* get_if() const { return std::get_if<T>(&_value); }
    nlohmann::json ToJson() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    Storage _value;
};

// Ordered by key, so reports and files are the same from run to run.
using AnalyticsProperties = std::map<std::string, AnalyticsValue, std::less<>>;

enum class ProfileAttributeKind { Text, Counter, Number };

// One update of the user profile: a text set to a value, a counter increased by a delta, or a
// number set to a value.
struct ProfileAttribute {
    ProfileAttributeKind kind = ProfileAttributeKind::Text;
    std::string name;
    AnalyticsValue value;

    static ProfileAttribute Text(std::string name, std::string value) {
        return {ProfileAttributeKind::Text, std::move(name), AnalyticsValue(std::move(value))};
    }
    static ProfileAttribute Counter(std::string name, int64_t delta) {
        return {ProfileAttributeKind::Counter, std::move(name), AnalyticsValue(delta)};
    }
    static ProfileAttribute Number(std::string name, double value) {
        return {ProfileAttributeKind::Number, std::move(name), AnalyticsValue(value)};
    }

    friend bool operator==(const ProfileAttribute&, const ProfileAttribute&) = default;
};

using ProfileUpdate = std::vector<ProfileAttribute>;

nlohmann::json ToJson(const AnalyticsProperties& properties);
nlohmann::json ToJson(const ProfileUpdate& update);
const char* ToString(ProfileAttributeKind kind);

class AnalyticsClient {
public:
    AnalyticsClient() = default;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;
    virtual ~AnalyticsClient();

    virtual void ReportEvent(std::string_view name, const AnalyticsProperties& properties) = 0;
    void ReportEvent(std::string_view name) { ReportEvent(name, AnalyticsProperties{}); }
    // The user the following profile reports belong to.
    virtual void SetUserId(std::string_view id) = 0;
    virtual void ReportProfile(const ProfileUpdate& update) = 0;
    // Hands what was reported on to its destination; the game calls it once per frame, after the
    // save's commit. Clients that send at once need not.
    virtual void Flush() {}

    // The current world's client, else one that drops everything (nothing installed: nothing
    // reported). A world never reports into another world's file.
    static AnalyticsClient& Current();
    static void SetCurrent(AnalyticsClient* client);
};

} // namespace engine
