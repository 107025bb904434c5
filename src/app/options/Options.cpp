/*
 * Turns the command line into an Options struct and tells the caller whether to go on. Both
 * ParseOptions overloads hand a reversed argument list to Parse, which binds the options straight
 * to the struct's fields, lets CLI11 fill them, then settles the defaults that depend on several
 * options at once. An empty result means run; a number is the exit status to stop with.
 */
#include "app/options/Options.h"

#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {
namespace {

constexpr int kBadCommandLine = 1;

// The fields are bound by reference, so an option left out keeps the value the caller's struct
// came with, and a failed parse may leave some fields already changed.
std::optional<int> Parse(CLI::App& cli, std::vector<std::string> reversedArgs, Options& o, std::ostream& output,
                         std::ostream& errors) {
    cli.add_option("--save", o.savePath, "Save file to use (\":memory:\" keeps nothing)");
    cli.add_option("--data", o.dataDir, "Data folder to load instead of the game's own (levels/, templates/, assets/)")
        ->check(CLI::ExistingDirectory);
    auto* headless = cli.add_flag("--headless", o.headless, "Run without a window or sound");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", o.dt, "Frame length in seconds for headless, screenshot and bench runs")
        ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--seed", o.seed, "Seed for the random numbers");
    cli.add_option("--time-scale", o.timeScale, "Game speed multiplier")->check(CLI::Range(0.0, 100.0));
    cli.add_flag("--reset", o.reset, "Clear the save file before starting");
    cli.add_flag("--yes,-y", o.yes, "Do not ask before --reset");
    auto* shot = cli.add_option("--screenshot", o.screenshot,
                                "Render in a window, write this PNG after --frames frames (default " +
                                    std::to_string(kScreenshotFrames) + ") or --seconds, and exit");
    auto* bench = cli.add_flag("--bench", o.bench,
                               "Render in a window, measure " + std::to_string(kBenchFrames) +
                                   " frames after a warm-up, print the frame times and exit");
    cli.add_flag("--autoplay", o.autoplay,
                 "A player bot plays (headless, or in the window to watch it) and prints each purchase; on a fresh "
                 "game of its own unless --save names one");
    // Both need the window that --headless leaves out. With the two lines below, any two of the
    // three together are a parse error.
    shot->excludes(headless);
    bench->excludes(headless);
    bench->excludes(shot);
    cli.footer("Exit status: 0 after a clean run, 1 for a bad command line, 2 when the game data cannot load,\n"
               "3 when there is no display for the window (use --headless, or run under xvfb-run).");
    try {
        cli.parse(reversedArgs);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too: exit prints the help to output and gives 0.
        // CLI11's other codes are folded into 1, because 2 and above have meanings of their own in
        // main.
        const int code = cli.exit(e, output, errors);
        return code == 0 ? 0 : kBadCommandLine;
    }
    // The bot plays a game of its own unless told which save to play: a player's game is theirs.
    if (o.autoplay && o.savePath.empty()) o.savePath = ":memory:";
    // --seconds is enough of a limit by itself, so the default of 120 applies only when neither is
    // given. --frames 0 counts as given, keeps its 0 and is refused by the next check.
    if (!o.screenshot.empty() && !o.frames && !o.seconds) o.frames = kScreenshotFrames;
    if (!o.screenshot.empty() && o.frames && *o.frames == 0) {
        errors << "--screenshot needs at least one frame to draw (--frames 1 or more)\n";
        return kBadCommandLine;
    }
    return std::nullopt;
}

// Returned as a temporary, so the caller's variable is built in place with no copy or move of the
// CLI::App.
CLI::App MakeApp() { return CLI::App{"Brindleyard - run a funeral business, one coffin at a time.", "brindleyard"}; }

} // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    std::vector<std::string> args;
    // Walks from the last argument down to index 1, which leaves out the program name: "--frames
    // 5" is stored as "5", "--frames".
    for (int i = argc - 1; i > 0; --i) args.emplace_back(argv[i]);
    CLI::App cli = MakeApp();
    return Parse(cli, std::move(args), out, std::cout, std::cerr);
}

std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& out, std::ostream& output,
                                std::ostream& errors) {
    // CLI11 takes a list in reverse order, so that it can pop arguments off the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    CLI::App cli = MakeApp();
    return Parse(cli, std::move(reversed), out, output, errors);
}

} // namespace app
