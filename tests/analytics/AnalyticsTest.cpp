// The analytics hub and its counters, as a run of the game drives them: starts on given days
// against one store, play time and time per location over game-minutes of frames, and what reaches
// the client (a recording one).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsLocationTimeSpend.h"
#include "analytics/AnalyticsPlayTimeLogger.h"
#include "analytics/AnalyticsSenders.h"
#include "platform/services/Calendar.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/store/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerCurrentLocation.h"

namespace {

using Call = engine::RecordingAnalytics::Call;
using engine::ProfileAttribute;

// One store and one calendar across the runs of a test; each Start() is a new run of the game.
class AnalyticsRuns : public ::testing::Test {
protected:
    // A run: its world, the hub, the logger and the senders of the level, started (one frame).
    void Start() {
        world.reset();
        world = std::make_unique<engine::testing::TestWorld>();
        engine::KeyValueStore::SetCurrent(_store.get());
        engine::Calendar::SetCurrent(&calendar);
        engine::AnalyticsClient::SetCurrent(&client);
        engine::SceneObject* hub = world->Make("Analytics");
        hub->AddComponent<AnalyticsPlayTimeLogger>();
        hub->AddComponent<Analytics>();
        tracker = world->Make("Player")->AddComponent<PlayerCurrentLocation>();
        engine::SceneObject* senders = world->Make("AnalyticsSenders");
        senders->HoldActivation(); // set up as the level's data would be, before it enables
        senders->AddComponent<AnalyticsMoneyProperty>();
        senders->AddComponent<AnalyticsLocationTimeSpend>()->Configure(tracker);
        senders->ReleaseActivation();
        world->Step();
    }
    void TearDown() override { world.reset(); }

    // Names of the events reported, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Call* c : client.Events()) names.push_back(c->name);
        return names;
    }
    // The values of `property` of the events named `event`, in order.
    std::vector<int64_t> Values(const std::string& event, const std::string& property) const {
        std::vector<int64_t> out;
        for (const Call* c : client.Events())
            if (c->name == event) out.push_back(*c->properties.at(property).get_if<int64_t>());
        return out;
    }
    const ProfileAttribute* Profile(const std::string& name) const {
        for (const Call& c : client.calls())
            for (const ProfileAttribute& a : c.profile)
                if (a.name == name) return &a;
        return nullptr;
    }
    // Whole game-seconds, in frames of a quarter second (exact in binary, so no second is a frame
    // late).
    void Play(int seconds) { world->RunFrames(seconds * 4, 0.25f); }

    engine::MemoryStore& store() { return *_store; }
    // A store of its own: stderr lines about a key come once per store.
    void FreshStore() { _store = std::make_unique<engine::MemoryStore>(); }

    std::unique_ptr<engine::MemoryStore> _store = std::make_unique<engine::MemoryStore>();
    engine::FixedCalendar calendar{{2026, 12, 24, 9, 30, 0}};
    engine::RecordingAnalytics client;
    std::unique_ptr<engine::testing::TestWorld> world;
    PlayerCurrentLocation* tracker = nullptr;
};

TEST_F(AnalyticsRuns, TheFirstStartRegistersTheDayAndTheUserAndCountsOneSession) {
    Start();
    EXPECT_EQ(store().GetString("RegDay"), "2026-12-24");
    const std::string id = store().GetString("VorlyID");
    EXPECT_EQ(id.rfind("Vorly_", 0), 0u) << id;
    EXPECT_GT(id.size(), 6u);
    EXPECT_EQ(store().GetInt("SessionCount"), 1);
    EXPECT_FALSE(store().HasKey("ReturningDay2"));
    ASSERT_NE(Profile("dd/MM/yy"), nullptr);
    EXPECT_EQ(Profile("dd/MM/yy")->value, engine::AnalyticsValue("2026-12-24"));
    EXPECT_EQ(*Profile("days_in_game"), ProfileAttribute::Counter("days_in_game", 0));
    EXPECT_EQ(*Profile("session_count"), ProfileAttribute::Counter("session_count", 1));
    EXPECT_EQ(Events(), std::vector<std::string>{"game_start"});
    EXPECT_EQ(Values("game_start", "count"), std::vector<int64_t>{1});
    // Every profile report names the user first; every event is followed by the balance.
    const auto& calls = client.calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == engine::RecordingAnalytics::CallKind::Profile) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(calls[i - 1].kind, engine::RecordingAnalytics::CallKind::UserId);
            EXPECT_EQ(calls[i - 1].name, id);
        }
        if (calls[i].kind == engine::RecordingAnalytics::CallKind::Event) {
            ASSERT_LT(i + 2, calls.size());
            EXPECT_EQ(calls[i + 2].profile.front().name, "current_soft");
        }
    }
}

TEST_F(AnalyticsRuns, AThirdStartOnTheFourthDayAddsThreeDaysAndThreeSessionsAndMarksTheReturn) {
    Start();
    calendar.Advance(3600);
    Start();
    EXPECT_FALSE(store().HasKey("ReturningDay2")) << "the same day";
    calendar.Set({2026, 12, 27, 8, 0, 0});
    client.Clear();
    Start();
    EXPECT_EQ(*Profile("days_in_game"), ProfileAttribute::Counter("days_in_game", 3));
    EXPECT_EQ(*Profile("session_count"), ProfileAttribute::Counter("session_count", 3));
    EXPECT_EQ(Profile("dd/MM/yy"), nullptr) << "set once, at the first start";
    EXPECT_EQ(Values("game_start", "count"), std::vector<int64_t>{3});
    EXPECT_EQ(store().GetInt("ReturningDay2"), 1);
    EXPECT_EQ(store().GetString("RegDay"), "2026-12-24");
}

// Damaged texts: read as today (the day) or zero (the play time), written back in the fixed form,
// one line on stderr naming the key and never the stored bytes.
TEST_F(AnalyticsRuns, AnUnreadableDayOrPlayTimeStartsAfreshWithOneLine) {
    struct Case {
        const char* key;
        const char* stored;
        const char* rewritten;
    };
    for (const Case& c : {Case{"RegDay", "24/12/2026", "2026-12-24"}, Case{"RegDay", "2026-02-31", "2026-12-24"},
                          Case{"AllPlayTime", "\x1b[2J12 minutes", "00:00:00"},
                          Case{"AllPlayTime", "00:61:00", "00:00:00"}}) {
        SCOPED_TRACE(c.stored);
        world.reset();
        FreshStore();
        store().SetString("RegDay", "2026-12-20");
        store().SetString(c.key, c.stored);
        ::testing::internal::CaptureStderr();
        Start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store().GetString(c.key), c.rewritten);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << err;
        EXPECT_EQ(err.find(c.stored), std::string::npos) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    }
}

TEST_F(AnalyticsRuns, PlayTimePropertiesAreTheSpansPartsAndPlayTimeComesAtOneToTenThenEveryFive) {
    store().SetString("AllPlayTime", "00:59:58");
    Start();
    Play(1);
    Analytics::Instance()->FireEvent("probe");
    Play(1);
    Analytics::Instance()->FireEvent("probe");
    EXPECT_EQ(store().GetString("AllPlayTime"), "01:00:00");
    EXPECT_EQ(Values("probe", "total_playtime_min"), (std::vector<int64_t>{59, 0}));
    EXPECT_EQ(Values("probe", "total_playtime_sec"), (std::vector<int64_t>{3599, 0}));

    world.reset();
    FreshStore();
    client.Clear();
    Start();
    Play(20 * 60 + 30);
    EXPECT_EQ(Values("play_time", "elapsed_minutes"), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20}));
    EXPECT_EQ(store().GetString("AllPlayTime"), "00:20:30");
}

TEST_F(AnalyticsRuns, EachLocationReportsItsMinutesOneToFiveThenEveryTenth) {
    Start();
    tracker->Transit(Location::Graveyard);
    Play(10);
    EXPECT_EQ(store().GetInt("Location1_SaveKey"), 10);
    EXPECT_TRUE(Values("location1_time_spend", "ellapsed_time").empty()) << "the first booking reports nothing";
    Play(21 * 60);
    EXPECT_EQ(Values("location1_time_spend", "ellapsed_time"), (std::vector<int64_t>{1, 2, 3, 4, 5, 10, 20}));
    // Entering another location books the seconds so far for the one left.
    Play(4);
    tracker->Transit(Location::Crematorium);
    EXPECT_EQ(store().GetInt("Location1_SaveKey"), 21 * 60 + 14);
    EXPECT_EQ(store().GetInt("Location0_SaveKey", 0), 0) << "left at once";
}

} // namespace
