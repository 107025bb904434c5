// The command line: what each good line sets, and that bad lines are refused with status 1 and a
// message rather than starting a game with half the options understood.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/options/Options.h"

using app::Options;
using app::ParseOptions;

namespace {

// Runs ParseOptions over tables of argument lists, with a fresh Options and separate text streams
// for output and errors in each case. An accepted line must return an empty result, after which
// the row's own check reads the filled Options. A refused line must return 1 and leave text on the
// error stream, while the help request returns 0 and writes to the output stream.
struct Good {
    std::vector<std::string> args;
    std::function<void(const Options&)> check;
};

// Has to be a folder that exists, because a --data path that does not exist is refused, as the
// table of bad lines shows.
const std::string kDataDir = BRIND_SOURCE_DIR "/data";

} // namespace

TEST(Options, GoodLinesSetWhatTheySay) {
    const std::vector<Good> lines = {
        {{}, [](const Options& o) {
             EXPECT_FALSE(o.headless);
             EXPECT_TRUE(o.savePath.empty());
             EXPECT_FALSE(o.frames);
             EXPECT_FLOAT_EQ(o.dt, 1.f / 60.f);
             EXPECT_FLOAT_EQ(o.timeScale, 1.f);
             EXPECT_TRUE(o.screenshot.empty());
             EXPECT_FALSE(o.bench);
         }},
        {{"--headless", "--frames", "300", "--save", ":memory:"}, [](const Options& o) {
             EXPECT_TRUE(o.headless);
             // Guards the dereference below. Inside a void lambda a failed ASSERT leaves this
             // check only, so the loop still goes on to the next row.
             ASSERT_TRUE(o.frames);
             EXPECT_EQ(*o.frames, 300);
             EXPECT_EQ(o.savePath, ":memory:");
         }},
        {{"--headless", "--seconds", "2.5", "--dt", "0.05", "--seed", "42", "--time-scale", "3"}, [](const Options& o) {
             ASSERT_TRUE(o.seconds);
             EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
             EXPECT_FLOAT_EQ(o.dt, 0.05f);
             ASSERT_TRUE(o.seed);
             EXPECT_EQ(*o.seed, 42u);
             EXPECT_FLOAT_EQ(o.timeScale, 3.f);
         }},
        {{"--reset", "-y"}, [](const Options& o) {
             EXPECT_TRUE(o.reset);
             EXPECT_TRUE(o.yes);
         }},
        // A screenshot without --frames waits the default number of frames.
        {{"--screenshot", "shot.png"}, [](const Options& o) {
             EXPECT_EQ(o.screenshot, "shot.png");
             ASSERT_TRUE(o.frames);
             EXPECT_EQ(*o.frames, app::kScreenshotFrames);
         }},
        {{"--screenshot", "shot.png", "--frames", "180"}, [](const Options& o) {
             ASSERT_TRUE(o.frames);
             EXPECT_EQ(*o.frames, 180);
         }},
        {{"--screenshot", "shot.png", "--seconds", "4"}, [](const Options& o) {
             // The default frame count is filled in only when neither limit is given. With
             // --seconds 4 the run already has an end, so frames must stay empty.
             EXPECT_FALSE(o.frames);
             ASSERT_TRUE(o.seconds);
         }},
        {{"--bench"}, [](const Options& o) { EXPECT_TRUE(o.bench); }},
        // The bot never plays on the player's own save unless told to.
        {{"--autoplay"}, [](const Options& o) {
             EXPECT_TRUE(o.autoplay);
             EXPECT_EQ(o.savePath, ":memory:");
         }},
        {{"--autoplay", "--headless", "--save", "bot.sqlite"}, [](const Options& o) {
             EXPECT_TRUE(o.autoplay);
             EXPECT_EQ(o.savePath, "bot.sqlite");
         }},
        {{"--data", kDataDir}, [](const Options& o) { EXPECT_EQ(o.dataDir, kDataDir); }},
    };
    for (const Good& line : lines) {
        std::string text;
        for (const auto& a : line.args) text += a + " ";
        // Names the command line in each failure reported from this scope, including those raised
        // inside the row's check, which cannot tell which row it belongs to.
        SCOPED_TRACE("brindleyard " + text);
        Options o;
        std::ostringstream out, err;
        // An empty result means the program should go on and start. As this is an EXPECT, check
        // still runs after a refusal, so one bad row can report several failures.
        EXPECT_FALSE(ParseOptions(line.args, o, out, err)) << err.str();
        line.check(o);
    }
}

TEST(Options, BadLinesAreRefused) {
    const std::vector<std::vector<std::string>> lines = {
        {"--frames", "-1"},
        {"--frames", "many"},
        {"--seconds", "-2"},
        {"--dt", "0"},
        {"--dt", "2"},
        {"--time-scale", "-1"},
        {"--seed", "x"},
        {"--frames"},
        {"--data", "/no/such/folder/for/brindleyard"},
        {"--headless", "--screenshot", "shot.png"}, // a screenshot needs the window
        {"--headless", "--bench"},
        {"--bench", "--screenshot", "shot.png"},
        {"--screenshot", "shot.png", "--frames", "0"}, // nothing would be drawn to capture
        {"--no-such-option"},
        {"stray"},
    };
    for (const auto& line : lines) {
        std::string text;
        for (const auto& a : line) text += a + " ";
        SCOPED_TRACE("brindleyard " + text);
        Options o;
        std::ostringstream out, err;
        const auto code = ParseOptions(line, o, out, err);
        // Protects the dereference of code. Unlike the check lambdas above, this ASSERT is in the
        // test body, so a line that is wrongly accepted ends the test and the rows after it are
        // not tried.
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, 1);
        EXPECT_FALSE(err.str().empty());
    }
}

TEST(Options, HelpListsEveryOptionAndStopsCleanly) {
    Options o;
    std::ostringstream out, err;
    const auto code = ParseOptions({"--help"}, o, out, err);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0);
    // Each name is looked for as plain text anywhere in the help, so its layout and wording can
    // change freely.
    for (const char* name : {"--save", "--data", "--headless", "--frames", "--seconds", "--dt", "--seed",
                             "--time-scale", "--reset", "--yes", "--screenshot", "--bench"})
        EXPECT_NE(out.str().find(name), std::string::npos) << name;
}
