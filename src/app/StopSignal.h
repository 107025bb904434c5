#pragma once
// Ctrl+C and `kill` end a run like closing the window does: the loop finishes its frame, the world
// shuts down and the save file gets its last commit, instead of the process dying mid-frame.

namespace app {

// Installs SIGINT and SIGTERM handlers that only raise a flag.
void InstallStopSignals();
bool StopRequested();

} // namespace app
