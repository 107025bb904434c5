/*
 * Binds each command-line flag to a field of Options with CLI11 and parses argv into them.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

// A flag that is not given leaves its field as the caller passed it, so the defaults are the
// struct's initialisers.
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Brindleyard - run a funeral business, one coffin at a time."};
    cli.add_option("--save", o.savePath, "Save file to use (\":memory:\" keeps nothing)");
    cli.add_flag("--headless", o.headless, "Run without a window or sound");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
    // The lower bound keeps dt above zero: a headless run limited by --seconds ends only if time
    // advances.
    cli.add_option("--dt", o.dt, "Frame length in seconds for headless runs")->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--seed", o.seed, "Seed for the random numbers");
    cli.add_option("--time-scale", o.timeScale, "Game speed multiplier")->check(CLI::Range(0.0, 100.0));
    cli.add_flag("--reset", o.reset, "Clear the save file before starting");
    cli.add_flag("--yes,-y", o.yes, "Do not ask before --reset");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here too; exit prints the text and returns 0 for it, nonzero for a real
        // error.
        return cli.exit(e);
    }
    return std::nullopt;
}

} // namespace app
