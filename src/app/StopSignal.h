#pragma once
// Ctrl+C, `kill` and closing the terminal end a run like closing the window does: the loop finishes its frame, the world
// shuts down and the save file gets its last commit, instead of the process dying mid-frame.

namespace app {

// Installs SIGINT, SIGTERM and SIGHUP handlers that only raise a flag, and lets those signals
// through if the process was started with them blocked. main calls it before anything else.
void InstallStopSignals();
bool StopRequested();

} // namespace app
