#include "app/StopSignal.h"

#include <pthread.h>
#include <signal.h>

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
    // A launcher may hand the game these signals blocked (the mask survives exec), and one sent
    // early may already be waiting: with the handlers in place, let it through so the run stops.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
}

bool StopRequested() { return g_stop != 0; }

} // namespace app
