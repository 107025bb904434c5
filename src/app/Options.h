#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string savePath;        // empty: the default save file; ":memory:" keeps nothing
    bool headless = false;       // no window, no sound
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    float dt = 1.f / 60.f;       // frame length of headless runs
    std::optional<uint64_t> seed;
    float timeScale = 1.f;
    bool reset = false;
    bool yes = false;
};

// Parses argv. Returns the exit code to stop with (0 for --help) when the program should not run.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

} // namespace app
