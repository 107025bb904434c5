#pragma once
// The game's command line. `brindleyard --help` lists every option; docs/app.md explains them.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string savePath;        // empty: the default save file; ":memory:" keeps nothing
    std::string dataDir;         // empty: data/ beside the executable, else the source tree's
    bool headless = false;       // no window, no sound
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    float dt = 1.f / 60.f;       // frame length of headless, screenshot and bench runs
    std::optional<uint64_t> seed;
    float timeScale = 1.f;
    bool reset = false;
    bool yes = false;
    std::string screenshot;      // non-empty: render, write this PNG, exit
    bool bench = false;          // measure frame times, print them, exit
    bool autoplay = false;       // a player bot plays
};

// A screenshot is taken after this many frames unless --frames says otherwise: long enough for the
// boot scene, the loading screen and the level's first camera blend to have run.
inline constexpr int64_t kScreenshotFrames = 120;
// Frames a --bench run measures after its warm-up.
inline constexpr int kBenchFrames = 600;
inline constexpr int kBenchWarmupFrames = 120;

// Parses argv. Returns the exit code to stop with (0 for --help) when the program should not run;
// messages go to std::cout / std::cerr.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
// The same for an argument list without the program name, with the messages written to `output`
// (help) and `errors` (what is wrong with the command line).
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& out, std::ostream& output,
                                std::ostream& errors);

} // namespace app
