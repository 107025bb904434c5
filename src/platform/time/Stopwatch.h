#pragma once
// Wall-clock laps for the per-step timing stats subsystems report (physics, navigation): how long
// each stage of a step took, for benchmarks and the debug overlay. Not game time.

#include <chrono>

namespace engine {

class Stopwatch {
public:
    Stopwatch() : _mark(std::chrono::steady_clock::now()) {}
    // Seconds since the last lap (or since construction), starting the next lap now.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - _mark).count();
        _mark = now;
        return s;
    }

private:
    std::chrono::steady_clock::time_point _mark;
};

} // namespace engine
