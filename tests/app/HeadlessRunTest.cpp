// The built game, run as a player's shell runs it: a headless run boots through the loading screen
// into the level and ends cleanly, and a level that cannot load stops the game with status 2 and
// the reason on stderr.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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
