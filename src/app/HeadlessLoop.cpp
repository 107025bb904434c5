#include "app/HeadlessLoop.h"

#include "app/Game.h"
#include "app/options/Options.h"
#include "app/StopSignal.h"

namespace app {

RunResult RunHeadless(Game& game, const Options& options) {
    RunResult result;
    engine::Clock& clock = game.world().clock();
    // Fast forward must play the same game as x1: physics covers all the game time a frame does,
    // whatever world the game was given.
    clock.SetFixedStepCatchUp(engine::FixedStepCatchUp::EveryStep);
    while (!game.failed() && !StopRequested()) {
        if (options.frames && result.frames >= *options.frames) break;
        // Game time; with the game stopped (time scale 0) it never comes, so wall time counts then.
        const double elapsed = clock.timeScale() > 0.f ? clock.time() : clock.unscaledTime();
        if (options.seconds && elapsed >= *options.seconds) break;
        game.Step(options.dt);
        ++result.frames;
    }
    result.gameSeconds = clock.time();
    return result;
}

} // namespace app
