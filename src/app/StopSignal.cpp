#include "app/StopSignal.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t g_stop = 0;

extern "C" void OnStopSignal(int) { g_stop = 1; }
} // namespace

void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // Closing the terminal the game was started from.
    std::signal(SIGHUP, OnStopSignal);
}

bool StopRequested() { return g_stop != 0; }

} // namespace app
