// Analytics clients, the device's identity and date, and the calendar behind them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/Calendar.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Haptics.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/store/MemoryStore.h"

using engine::AnalyticsProperties;
using engine::DateTime;
using engine::ProfileAttribute;

namespace {

// Checks the services against fixed inputs: a calendar stopped at a chosen moment, in-memory
// stores in place of the save, and a scratch folder for the analytics file. Calendar, analytics
// and haptics are each reached through a static current object. A test that installs its own local
// object there must set the pointer back to null before that object goes out of scope, or later
// tests would reach a dead one.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp overwrites the six X's in place, so the text must sit in a writable string,
        // which afterwards holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "brind-services-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~ScratchDir() {
        // The error_code overload reports a failed removal here instead of throwing, since an
        // exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A file that is missing gives an empty list, because getline fails at once. A blank line throws,
// as empty text is not JSON, so the size of the result is the number of valid records.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line)); // throws if not JSON
    return lines;
}

TEST(AnalyticsValue, TakesEachKindWithoutSurprises) {
    const AnalyticsProperties props{
        {"count", 3}, {"big", size_t{1} << 40}, {"ratio", 0.5f}, {"on", true}, {"name", "Grave"}};
    EXPECT_EQ(*props.at("count").get_if<int64_t>(), 3);
    // 2^40 does not fit in 32 bits, so this fails if integers are narrowed on the way in.
    EXPECT_EQ(*props.at("big").get_if<int64_t>(), int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(*props.at("ratio").get_if<double>(), 0.5);
    EXPECT_TRUE(*props.at("on").get_if<bool>());
    EXPECT_EQ(*props.at("name").get_if<std::string>(), "Grave"); // a literal is text, not a flag
    // Keys come out in alphabetical order, not in the order given above. 0.5 is exact in binary,
    // so widening the float adds no stray digits to the text.
    EXPECT_EQ(engine::ToJson(props).dump(), R"({"big":1099511627776,"count":3,"name":"Grave","on":true,"ratio":0.5})");
}

TEST(JsonLinesAnalytics, EveryCallIsOneJsonLineInAFolderItMakes) {
    ScratchDir dir;
    const engine::FixedCalendar calendar({2024, 3, 9, 14, 5, 0});
    engine::Calendar::SetCurrent(&calendar);
    const auto file = engine::JsonLinesAnalytics::BesideSaveFile(dir.path() / "brindleyard" / "save.sqlite");
    EXPECT_EQ(file, dir.path() / "brindleyard" / "analytics.jsonl");
    {
        engine::JsonLinesAnalytics analytics(file);
        analytics.ReportEvent("game_start", {{"count", 1}, {"total_playtime_min", 0}});
        analytics.SetUserId("Vorly_abc");
        analytics.ReportProfile({ProfileAttribute::Text("dd/MM/yy", "09.03.2024"),
                                 ProfileAttribute::Counter("session_count", 1),
                                 ProfileAttribute::Number("current_soft", 250)});
        // The byte 0xff is never valid UTF-8, and nlohmann's dump throws on such text by default.
        // The event must still become a parseable line, the fourth one.
        analytics.ReportEvent("odd \xff text");
        // Nothing reaches the file before the frame's flush, which follows the save's commit.
        EXPECT_FALSE(std::filesystem::exists(file));
        analytics.Flush();
        EXPECT_EQ(ReadLines(file).size(), 4u);
        EXPECT_FALSE(analytics.failed());
    }
    // The temporary dies at the end of this statement without a Flush, so its destruction has to
    // write the event. The count of five below also shows that reopening appends to the four
    // earlier lines.
    engine::JsonLinesAnalytics(file).ReportEvent("appended");
    engine::Calendar::SetCurrent(nullptr);

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"type":"event","name":"game_start","at":"09.03.2024 14:05:00",
                                                  "properties":{"count":1,"total_playtime_min":0}})"));
    EXPECT_EQ(lines[1]["type"], "user");
    EXPECT_EQ(lines[1]["id"], "Vorly_abc");
    // The profile call passed no user. The id comes from the SetUserId call made before it.
    EXPECT_EQ(lines[2]["user"], "Vorly_abc");
    EXPECT_EQ(lines[2]["attributes"], nlohmann::json::parse(R"([
        {"kind":"text","name":"dd/MM/yy","value":"09.03.2024"},
        {"kind":"counter","name":"session_count","value":1},
        {"kind":"number","name":"current_soft","value":250.0}])"));
    EXPECT_EQ(lines[3]["properties"], nlohmann::json::object());
    EXPECT_EQ(lines[4]["name"], "appended");
}

TEST(JsonLinesAnalytics, AFileThatCannotBeWrittenIsReportedOnceAndNeverThrows) {
    ScratchDir dir;
    // The stream closes at the end of the statement, leaving a plain file named like the folder
    // the client needs. That blocks even a user whom permissions would not stop.
    std::ofstream(dir.path() / "blocker") << "a file where a folder should be";
    engine::JsonLinesAnalytics analytics(dir.path() / "blocker" / "analytics.jsonl");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
        analytics.ReportEvent("a");
        analytics.Flush();
        analytics.SetUserId("b");
        analytics.ReportEvent("c");
        analytics.Flush();
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(analytics.failed());
    EXPECT_NE(err.find("analytics.jsonl"), std::string::npos);
    // First and last match at the same place mean a single message, although two flushes failed.
    // The check above is needed too, because with no message both searches would return npos and
    // compare equal.
    EXPECT_EQ(err.find("analytics.jsonl"), err.rfind("analytics.jsonl")) << err;
}

TEST(RecordingAnalytics, KeepsCallsInOrderAndIsTheCurrentClientWhileInstalled) {
    engine::RecordingAnalytics recording;
    engine::AnalyticsClient::Current().ReportEvent("dropped"); // nothing installed: no-op
    engine::AnalyticsClient::SetCurrent(&recording);
    auto& client = engine::AnalyticsClient::Current();
    client.SetUserId("Vorly_1");
    client.ReportProfile({ProfileAttribute::Counter("days_in_game", 3)});
    client.ReportEvent("soft_spent", {{"type", "Upgrade"}, {"amount", 40}});
    engine::AnalyticsClient::SetCurrent(nullptr);

    using Kind = engine::RecordingAnalytics::CallKind;
    // Three calls, not four: the event sent before installation went to the default client.
    ASSERT_EQ(recording.calls().size(), 3u);
    EXPECT_EQ(recording.calls()[0].kind, Kind::UserId);
    EXPECT_EQ(recording.calls()[0].name, "Vorly_1");
    EXPECT_EQ(recording.calls()[1].profile, engine::ProfileUpdate{ProfileAttribute::Counter("days_in_game", 3)});
    ASSERT_NE(recording.LastEvent("soft_spent"), nullptr);
    EXPECT_EQ(recording.LastEvent()->properties.at("amount"), engine::AnalyticsValue(40));
    EXPECT_EQ(recording.Events().size(), 1u);
    EXPECT_EQ(recording.LastEvent("game_start"), nullptr);
}

TEST(DeviceInfo, IdentifierIsMadeOnceAndKeptInTheStore) {
    engine::MemoryStore store, otherStore;
    const engine::FixedCalendar calendar({2025, 12, 31, 23, 59, 59});
    engine::DeviceInfo device(&store, calendar);
    const std::string id = device.UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(device.UniqueId(), id);
    EXPECT_EQ(store.GetString(engine::DeviceInfo::kUniqueIdKey), id);
    // A new object over the same store has no memory of the first one, so an equal id can only
    // have come from the store.
    EXPECT_EQ(engine::DeviceInfo(&store, calendar).UniqueId(), id);   // next launch, same save
    EXPECT_NE(engine::DeviceInfo(&otherStore, calendar).UniqueId(), id); // another device

    // A stored value is returned unchanged even when it is not 32 hex digits.
    otherStore.SetString(engine::DeviceInfo::kUniqueIdKey, "kept-as-is");
    EXPECT_EQ(engine::DeviceInfo(&otherStore, calendar).UniqueId(), "kept-as-is");

    EXPECT_EQ(device.TodayText(), "31.12.2025");
    EXPECT_EQ(device.Today(), (DateTime{2025, 12, 31, 0, 0, 0}));
}

TEST(Calendar, TextRoundTripsAndDaysCountAcrossMonthsAndYears) {
    struct Case {
        const char* text;
        bool valid;
        int64_t days; // since 1970-01-01
    };
    // 29.02.2024 is 54 years of 365 days (19710), plus 13 leap days from 1972 to 2020, plus 31 +
    // 28 days, which makes 19782. One second before 1970 must give day -1, so the division has to
    // round down, where truncation would give 0. For invalid texts the 0 is a filler that is not
    // compared.
    const Case cases[] = {
        {"01.01.1970", true, 0},
        {"29.02.2024", true, 19782},
        {"01.03.2024 00:00:00", true, 19783},
        {"31.12.1969 23:59:59", true, -1},
        {"29.02.2023", false, 0},
        {"31.04.2024", false, 0},
        {"2024-03-01", false, 0},
        {"01.03.2024 24:00:00", false, 0},
        {"1.3.2024", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        // ASSERT leaves the test on a mismatch, so the lines below never dereference an empty
        // result.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(parsed->DaysSinceEpoch(), c.days);
        // Ten characters is a date without a time, so it is compared with DateText and longer
        // input with Text.
        EXPECT_EQ(std::string_view(c.text).size() == 10 ? parsed->DateText() : parsed->Text(), c.text);
        EXPECT_EQ(DateTime::FromSecondsSinceEpoch(parsed->SecondsSinceEpoch()), *parsed);
    }

    engine::FixedCalendar calendar({2024, 2, 28, 23, 0, 0});
    // 23:00 plus 7200 seconds crosses midnight into the leap day. Three days on from 29 February
    // are 1, 2 and 3 March.
    calendar.Advance(3600 * 2);
    EXPECT_EQ(calendar.Now(), (DateTime{2024, 2, 29, 1, 0, 0}));
    EXPECT_EQ(calendar.Today().AddDays(3).DateText(), "03.03.2024");
}

TEST(Haptics, TheDefaultServiceDoesNothingAndAFakeCountsPulses) {
    // Sent before the fake is installed, so it must not count: the total below is 2, not 3.
    engine::Haptics::Current().LightSelection();
    engine::NullHaptics counting;
    engine::Haptics::SetCurrent(&counting);
    engine::Haptics::Current().LightSelection();
    engine::Haptics::Current().LightSelection();
    engine::Haptics::SetCurrent(nullptr);
    EXPECT_EQ(counting.pulses(), 2);
}

} // namespace
