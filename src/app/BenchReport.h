#pragma once
// Frame timings of a --bench run and their summary: the median and 99th percentile of the whole
// frame, and how the frame splits between simulation (world.Step) and drawing (renderer, interface,
// present). Wall-clock numbers for docs and for spotting regressions by eye, never for tests.

#include <string>
#include <vector>

#include "app/DebugOverlay.h"

namespace app {

struct Percentiles {
    double median = 0;
    double p99 = 0;
    double mean = 0;
};

// Nearest-rank percentiles of `samples` (milliseconds); zeros for an empty list.
Percentiles Summarise(std::vector<double> samples);

class BenchReport {
public:
    explicit BenchReport(int frames) { _frames.reserve(static_cast<size_t>(frames)); }

    void Add(const FrameNumbers& frame) { _frames.push_back(frame); }
    size_t size() const { return _frames.size(); }

    // A few lines for stdout; `context` says what was measured (size, renderer, scene).
    std::string Format(const std::string& context) const;

private:
    std::vector<FrameNumbers> _frames;
};

} // namespace app
