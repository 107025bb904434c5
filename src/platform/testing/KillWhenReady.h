#pragma once
// Crash tests: run `body` in a forked child, let it say when it has got going, give it `grace` more
// time, then kill it with SIGKILL — the way a power cut or a crash ends the game, with no chance to
// flush or close anything.

#include <chrono>
#include <functional>

namespace engine::testing {

struct KilledChild {
    bool ready = false;  // the child called ready() before it was killed
    bool killed = false; // it ended by the signal (it was still running, as intended)
};

// `body` runs in the child and must call `ready()` once, then keep working until killed. A body
// that throws ends the child with status 1. Only for tests: the child never returns.
KilledChild KillWhenReady(const std::function<void(const std::function<void()>& ready)>& body,
                          std::chrono::milliseconds grace);

} // namespace engine::testing
