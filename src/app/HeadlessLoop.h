#pragma once
// Frames without a window: every frame is exactly --dt seconds long (1/60 by default), whatever the
// wall clock says, so a headless run of N frames plays the same game on any machine, and each runs
// every fixed step it owes, at any time scale (nothing is dropped to keep up). Stops after
// --frames or --seconds of game time, on Ctrl+C, or when a scene fails to load.

namespace app {

class Game;
struct Options;

struct RunResult {
    long long frames = 0;
    double gameSeconds = 0;
};

RunResult RunHeadless(Game& game, const Options& options);

} // namespace app
