// The built game, played headless by the player bot for ten game-minutes: the analytics file
// beside its save holds the events and profile updates of that play, named as the game reports
// them, "game_start" first, the play-time properties on every event. A game on no save file
// writes none.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Owns a uniquely named temporary directory for one test and deletes it with its contents on
// leaving scope, also when a failed ASSERT returns early.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "brind-analytics-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's writable buffer, and
        // the path is taken only after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        // The overload taking an error code is used so that a failed removal does not throw out of
        // the destructor.
        fs::remove_all(_path, ec);
    }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// Runs the game through the shell from inside cwd, so a relative save name lands there, and keeps
// its error output in err.txt beside it. Returns the exit code, or -1 when the game did not exit
// normally, for instance when a signal ended it.
int RunGame(const fs::path& cwd, const std::string& args) {
    const std::string command =
        "cd '" + cwd.string() + "' && '" BRIND_GAME_EXE "' " + args + " >/dev/null 2>'" + (cwd / "err.txt").string() + "'";
    // std::system gives back a wait status, not the exit code; WEXITSTATUS has meaning only once
    // WIFEXITED holds.
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Reads one JSON value per line. A file that cannot be opened gives an empty list, which the
// caller has to check, while a malformed line throws and so fails the test.
std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsRun, TenMinutesOfAutoplayWriteTheEventsAndProfileBesideTheSave) {
    Scratch scratch;
    ASSERT_EQ(RunGame(scratch.path(), "--headless --autoplay --seconds 600 --save save.sqlite"), 0);
    const std::vector<nlohmann::json> lines = Lines(scratch.path() / "analytics.jsonl");
    ASSERT_FALSE(lines.empty());

    // These are the names allowed, not names that must all appear: an unknown event fails, a
    // missing one does not. Only game_start, play_time and soft_spent are required, by the checks
    // after the loop.
    const std::set<std::string> events{"game_start", "play_time", "location0_time_spend", "location1_time_spend",
                                       "location2_time_spend", "soft_spent", "tutorial_start", "player_took_wood",
                                       "put_wood_in_conveyor", "took_coffin_from_conveyor", "put_coffin_in_crematorium",
                                       "took_urn_from_crematorium", "first_customer_spawned",
                                       "first_customer_made_order", "first_customer_took_items", "grave_dug",
                                       "tutorial_complete"};
    const std::set<std::string> attributes{"dd/MM/yy", "days_in_game", "session_count", "current_soft"};
    std::vector<std::string> seen;
    std::vector<int64_t> playTime;
    std::string user;
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& l = lines[i];
        SCOPED_TRACE(l.dump());
        if (l["type"] == "user") {
            // Remembered for the profile lines that follow, each of which must carry the latest
            // id.
            user = l["id"];
            EXPECT_EQ(user.rfind("Vorly_", 0), 0u);
        } else if (l["type"] == "profile") {
            // Has to be an ASSERT, as the next line reads the entry before this one.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(lines[i - 1]["type"], "user") << "the user id comes before every profile report";
            EXPECT_EQ(l["user"], user);
            for (const auto& a : l["attributes"]) EXPECT_TRUE(attributes.count(a["name"])) << a["name"];
        } else {
            ASSERT_EQ(l["type"], "event");
            const std::string name = l["name"];
            seen.push_back(name);
            EXPECT_TRUE(events.count(name)) << name;
            const auto& p = l["properties"];
            ASSERT_TRUE(p.contains("total_playtime_min") && p.contains("total_playtime_sec"));
            const int64_t min = p["total_playtime_min"], sec = p["total_playtime_sec"];
            // The seconds are the whole total and not the remainder: at minute 3 they must lie
            // from 180 to 239. Minutes below 60 are enough for a ten-minute run.
            EXPECT_TRUE(min >= 0 && min < 60 && sec >= min * 60 && sec < min * 60 + 60);
            if (name == "play_time") playTime.push_back(p["elapsed_minutes"]);
            if (name == "soft_spent") {
                EXPECT_TRUE(p["type"] == "Buying an object" || p["type"] == "Assistant" || p["type"] == "Upgrade");
                EXPECT_GT(p["amount"].get<int64_t>(), 0);
                EXPECT_FALSE(p["name"].get<std::string>().empty());
            }
            // Every event is followed by the balance.
            ASSERT_LT(i + 2, lines.size());
            // An event at line i is followed by the user id at i + 1 and the profile at i + 2. The
            // bound is asserted first, so a file ending too early fails instead of being read past
            // its end.
            EXPECT_EQ(lines[i + 2]["attributes"][0]["name"], "current_soft");
        }
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "game_start");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "game_start"), 1);
    EXPECT_GT(std::count(seen.begin(), seen.end(), "soft_spent"), 3) << "the bot buys zones";
    // A play-time event for each of the first minutes; a frame's part beyond each counted second is
    // dropped, so ten game-minutes may count a little under ten.
    ASSERT_GE(playTime.size(), 9u);
    // Entry 0 must say 1, entry 1 must say 2 and so on, which rules out skipped, repeated or
    // reordered minutes.
    for (size_t m = 0; m < playTime.size(); ++m) EXPECT_EQ(playTime[m], static_cast<int64_t>(m + 1));
}

TEST(AnalyticsRun, AGameOnNoSaveFileWritesNoAnalyticsFile) {
    Scratch scratch;
    // SQLite keeps a database named :memory: in memory, so there is no save file to write beside.
    // The 70 seconds go past the first full minute, when a play-time event would be due.
    ASSERT_EQ(RunGame(scratch.path(), "--headless --seconds 70 --save :memory:"), 0);
    // err.txt is there because RunGame's own redirection creates it; any other entry fails the
    // test.
    for (const auto& entry : fs::directory_iterator(scratch.path()))
        EXPECT_EQ(entry.path().filename(), "err.txt") << entry.path();
}

} // namespace
