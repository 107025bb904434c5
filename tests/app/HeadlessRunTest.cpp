// The built game, run as a player's shell runs it: a headless run boots through the loading screen
// into the level and ends cleanly, and a level that cannot load stops the game with status 2 and
// the reason on stderr.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "brind-app-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

GameRun RunGame(const std::string& args, const fs::path& scratch) {
    const fs::path err = scratch / "stderr.txt";
    const std::string command = Quote(BRIND_GAME_EXE) + " " + args + " 2>" + Quote(err.string()) + " </dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

// The game's data copied to `scratch`/data, with the value after the first `"field": ` in `file`
// (under data/) that follows `after` replaced by `value`: a number, or a list of them.
fs::path DataWith(const fs::path& scratch, const std::string& file, const std::string& field, const std::string& value,
                  const std::string& after = "") {
    const fs::path data = scratch / "data";
    fs::copy(BRIND_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    const fs::path path = data / file;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const std::string key = "\"" + field + "\": ";
    const size_t at = json.find(key, json.find(after));
    if (at == std::string::npos) throw std::runtime_error(file + " has no " + key);
    const size_t from = at + key.size();
    const size_t end = json[from] == '[' ? json.find(']', from) + 1 : json.find_first_not_of("-+.0123456789eE", from);
    json.replace(from, end - from, value);
    std::ofstream(path, std::ios::trunc) << json;
    return data;
}

// Whether the save file at `path` holds `key` yet, read past the game (which may be writing it).
bool SaveHasKey(const fs::path& path, const std::string& key) {
    if (!fs::exists(path)) return false;
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM kv WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            found = sqlite3_step(query) == SQLITE_ROW;
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return found;
}

// The game running in the background until a signal ends it.
class BackgroundGame {
public:
    BackgroundGame(const fs::path& save, const fs::path& scratch)
        : _out(scratch / "background.out"), _err(scratch / "background.err") {
        _pid = fork();
        if (_pid == 0) {
            const std::string savePath = save.string();
            if (!freopen(_out.c_str(), "w", stdout) || !freopen(_err.c_str(), "w", stderr)) _exit(126);
            execl(BRIND_GAME_EXE, BRIND_GAME_EXE, "--headless", "--frames", "100000000", "--save", savePath.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~BackgroundGame() {
        if (_pid > 0 && !_ended) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    // Until the level is playing: the boot stores the level number once it has loaded.
    bool WaitUntilPlaying(const fs::path& save) const {
        for (int i = 0; i < 600; ++i) {
            if (SaveHasKey(save, "CurrentLevelSaveKey")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // Sends `signal` and waits for the end: the exit status, or -1 when the signal killed it.
    int EndWith(int signal) {
        kill(_pid, signal);
        int raw = 0;
        waitpid(_pid, &raw, 0);
        _ended = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Output() const { return Slurp(_out); }
    std::string Errors() const { return Slurp(_err); }

private:
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path _out;
    fs::path _err;
    pid_t _pid = -1;
    bool _ended = false;
};

} // namespace

TEST(HeadlessRun, BootsIntoTheLevelAndExitsCleanly) {
    TempDir scratch;
    const GameRun run = RunGame("--headless --frames 300 --save :memory:", scratch.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("ran 300 frames"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("in Brindleyard"), std::string::npos) << run.out << run.err;
}

TEST(HeadlessRun, ASecondsLimitEndsAStoppedGameToo) {
    // With the time scale at 0 no game time passes; the limit falls back to wall time instead of
    // running forever (a hang fails on the test time limit).
    TempDir scratch;
    const GameRun run = RunGame("--headless --time-scale 0 --seconds 0.5 --save :memory:", scratch.path());
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(HeadlessRun, BrokenLevelStopsWithStatusTwoAndSaysWhy) {
    TempDir scratch;
    const fs::path data = scratch.path() / "data";
    fs::copy(BRIND_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    std::ofstream(data / "levels" / "Brindleyard.json", std::ios::trunc) << "{ \"objects\": [ {\"name\": ";

    const GameRun run = RunGame("--headless --frames 300 --save :memory: --data " + Quote(data.string()), scratch.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("levels/Brindleyard.json"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("in Brindleyard"), std::string::npos) << run.out;
}

// A buy zone priced 0 or less is bad data like a word where a number goes: refused while the level
// loads, naming the field, with status 2, not thrown later when the zone wakes.
TEST(HeadlessRun, AZonePricedBelowOneStopsTheGameAtLoad) {
    for (const char* price : {"-5", "0"}) {
        SCOPED_TRACE(price);
        TempDir scratch;
        const fs::path data = DataWith(scratch.path(), "levels/Brindleyard.json", "_totalCost", price);

        const GameRun run =
            RunGame("--headless --frames 60 --save :memory: --data " + Quote(data.string()), scratch.path());
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("field '_totalCost': expected an integer from 1 to 2147483647, got " + std::string(price)),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("ran "), std::string::npos) << run.out;
    }
}

// Counts that size what the game allocates or makes (queue places, stack room, items a producer
// fills a stack with, bodies a customer brings, grid cells) are bounded at load: a damaged level
// with a capacity of 2147483647 stops with status 2 naming the field, instead of reserving
// gigabytes or overflowing a sum in play.
TEST(HeadlessRun, ACountBeyondItsBoundStopsTheGameAtLoad) {
    struct Case {
        const char* file;
        const char* field;
        const char* value;
        const char* message;
        const char* after = ""; // the component whose field it is, where another comes first
    };
    const Case cases[] = {
        {"levels/Brindleyard.json", "_capacity", "2147483647",
         "field '_capacity': expected an integer from 0 to 64, got 2147483647"},
        {"levels/Brindleyard.json", "_capacity", "-1", "field '_capacity': expected an integer from 0 to 64, got -1"},
        {"templates/Production/CoffinWorkshop.json", "_stackCapacity", "2147483647",
         "field '_stackCapacity': expected an integer from 0 to 1000, got 2147483647"},
        {"templates/Production/Tree.json", "_maxCount", "2147483647",
         "field '_maxCount': expected an integer from 0 to 1000, got 2147483647"},
        {"templates/Customers/Customer.json", "_maxCount", "2147483647",
         "field '_maxCount': expected an integer from 1 to 16, got 2147483647"},
        {"templates/Customers/Customer.json", "_maxCount", "0",
         "field '_maxCount': expected an integer from 1 to 16, got 0"},
        {"templates/Production/LocationContainer.json", "_size", "[100000, 100000, 100000]",
         "field '_size': expected 3 numbers from 0 to 64, got 100000 at 0"},
        {"templates/Production/LocationContainer.json", "_size", "[4, -1, 2]",
         "field '_size': expected 3 numbers from 0 to 64, got -1 at 1"},
        {"templates/Money/MoneyPile.json", "_size", "[3, 1e9]",
         "field '_size': expected 2 numbers from 0 to 64, got 1e+09 at 1", "MoneyStackHolder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field + " " + c.value);
        TempDir scratch;
        const fs::path data = DataWith(scratch.path(), c.file, c.field, c.value, c.after);
        const GameRun run =
            RunGame("--headless --frames 60 --save :memory: --data " + Quote(data.string()), scratch.path());
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("ran "), std::string::npos) << run.out;
    }
}

TEST(HeadlessRun, SavesToTheChosenFileAndBootsFromItAgain) {
    TempDir scratch;
    const fs::path save = scratch.path() / "save" / "game.sqlite";
    const std::string args = "--headless --frames 120 --save " + Quote(save.string());
    ASSERT_EQ(RunGame(args, scratch.path()).status, 0);
    ASSERT_TRUE(fs::exists(save));
    // The boot remembers the level it loaded; a second run on the same file boots from it again.
    const GameRun again = RunGame(args, scratch.path());
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("in Brindleyard"), std::string::npos) << again.out;
}

TEST(HeadlessRun, EverySignalThatEndsARunEndsItCleanly) {
    // Closing the terminal (SIGHUP) ends the game like Ctrl+C and kill do: the world shuts down and the
    // save file gets its final commit (the wallet writes its balance as it goes).
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        TempDir scratch;
        const fs::path save = scratch.path() / "game.sqlite";
        BackgroundGame game(save, scratch.path());
        ASSERT_TRUE(game.WaitUntilPlaying(save)) << "signal " << signal;
        EXPECT_FALSE(SaveHasKey(save, "MoneyBalance")) << "the wallet saved before the end; pick another sign";
        EXPECT_EQ(game.EndWith(signal), 0) << "signal " << signal;
        EXPECT_NE(game.Output().find("ran "), std::string::npos) << game.Output();
        EXPECT_TRUE(SaveHasKey(save, "MoneyBalance")) << "signal " << signal;
    }
}

TEST(HeadlessRun, ASecondCopyOnTheSameSaveFileIsRefused) {
    TempDir scratch;
    const fs::path save = scratch.path() / "game.sqlite";
    BackgroundGame first(save, scratch.path());
    ASSERT_TRUE(first.WaitUntilPlaying(save));

    const GameRun second = RunGame("--headless --frames 10 --save " + Quote(save.string()), scratch.path());
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("another copy of the game (process "), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("ran "), std::string::npos) << second.out;

    EXPECT_EQ(first.EndWith(SIGTERM), 0) << "the first copy plays on undisturbed";
    EXPECT_EQ(RunGame("--headless --frames 10 --save " + Quote(save.string()), scratch.path()).status, 0)
        << "the file is free once the first copy has gone";
}

// Another program (the sqlite3 shell, say) holding the save file's write lock past the end of the
// run: the game says its last progress was not saved and exits with status 4, not a quiet 0.
// (Frames keep retrying while the game plays, and say when saving works again: the store's tests.)
TEST(HeadlessRun, ALastSaveThatCannotBeWrittenIsNotAQuietSuccess) {
    TempDir scratch;
    const fs::path save = scratch.path() / "game.sqlite";
    BackgroundGame game(save, scratch.path());
    ASSERT_TRUE(game.WaitUntilPlaying(save));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 5000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int status = game.EndWith(SIGTERM);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    const std::string err = game.Errors();
    EXPECT_EQ(status, 4) << err;
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;
    EXPECT_NE(err.find("the last progress could not be saved to " + save.string()), std::string::npos) << err;
    // The wallet writes its balance only as the run ends: that write is what was lost.
    EXPECT_FALSE(SaveHasKey(save, "MoneyBalance"));
}

// A stop that comes before the game has even set itself up (here: sent while the launcher had the
// signal blocked, so it is waiting when the game starts) ends the run cleanly instead of killing it.
TEST(HeadlessRun, AStopSentBeforeTheGameStartsEndsItCleanly) {
    TempDir scratch;
    const fs::path save = scratch.path() / "game.sqlite";
    const fs::path out = scratch.path() / "early.out";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
        raise(SIGTERM); // pending across exec
        if (!freopen(out.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execl(BRIND_GAME_EXE, BRIND_GAME_EXE, "--headless", "--frames", "100000", "--save", save.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    ASSERT_TRUE(WIFEXITED(raw)) << "the stop killed the game";
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("ran 0 frames"), std::string::npos) << text.str();
}

namespace {
// The text stored under `key` in the save file at `path` ("" when none), and writing one there.
std::string SavedText(const fs::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW)
                if (const unsigned char* v = sqlite3_column_text(query, 0)) text = reinterpret_cast<const char*>(v);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return text;
}
void SaveText(const fs::path& path, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* put = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 'string', ?2)", -1, &put,
                                 nullptr),
              SQLITE_OK);
    sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(put, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
    sqlite3_finalize(put);
    sqlite3_close(db);
}
} // namespace

// A saved list of bought zones naming zones the level does not have (renamed since, or damage)
// loses them at the next start: one line names the list's key, never the stored bytes, and the
// list is written back with the level's zones alone.
TEST(HeadlessRun, BoughtZoneListsForgetZonesTheLevelDoesNotHave) {
    TempDir scratch;
    const fs::path save = scratch.path() / "game.sqlite";
    const std::string args = "--headless --frames 30 --save " + Quote(save.string());
    ASSERT_EQ(RunGame(args, scratch.path()).status, 0);
    // The first desk is open from the start, so its list holds it.
    ASSERT_EQ(SavedText(save, "CashDeskProgress"), R"({"_guidList":["CashDesk1"]})");
    SaveText(save, "CashDeskProgress", R"({"_guidList":["CashDesk1","CashDesk9","\u001b[2Jgone"]})");

    const GameRun again = RunGame(args, scratch.path());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find("store: value under \"CashDeskProgress\" lists 2 ids of no buy zone in this level; "
                             "keeping the 1 the level has"),
              std::string::npos)
        << again.err;
    EXPECT_EQ(again.err.find("CashDesk9"), std::string::npos) << again.err;
    EXPECT_EQ(again.err.find('\x1b'), std::string::npos) << again.err;
    EXPECT_EQ(again.err.find("GravesProgress"), std::string::npos) << again.err; // every id known: silent
    EXPECT_EQ(SavedText(save, "CashDeskProgress"), R"({"_guidList":["CashDesk1"]})");
    EXPECT_NE(SavedText(save, "GravesProgress").find("BuyGrave1"), std::string::npos);
}
