/*
 * Turns the recorded frames into one series per timing, reduces each series to percentiles and a
 * mean, and formats the results as text.
 */
#include "app/BenchReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

Percentiles Summarise(std::vector<double> samples) {
    Percentiles p;
    if (samples.empty()) return p;
    std::sort(samples.begin(), samples.end());
    // The rank counts from 1: for ten samples, 0.5 gives rank 5 (index 4, the lower middle value)
    // and 0.99 gives ceil(9.9) = 10, the largest. The clamp keeps the rank at 1 or more, so
    // subtracting 1 cannot wrap.
    const auto rank = [&](double q) {
        const size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
        return samples[std::clamp<size_t>(i, 1, samples.size()) - 1];
    };
    p.median = rank(0.5);
    p.p99 = rank(0.99);
    p.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return p;
}

std::string BenchReport::Format(const std::string& context) const {
    std::vector<double> frame, simulate, draw;
    for (const FrameNumbers& f : _frames) {
        frame.push_back(f.frameMs);
        simulate.push_back(f.simulateMs);
        draw.push_back(f.drawMs);
    }
    const Percentiles pf = Summarise(frame), ps = Summarise(simulate), pd = Summarise(draw);
    // Shares come from means, which add up over the frames as medians do not; dividing by 1 covers
    // a zero mean.
    const double total = pf.mean > 0 ? pf.mean : 1.0;
    char text[768];
    std::snprintf(text, sizeof text,
                  "bench: %zu frames, %s\n"
                  "bench: frame     median %7.2f ms   p99 %7.2f ms\n"
                  "bench: simulate  median %7.2f ms   p99 %7.2f ms   %5.1f%% of frame time\n"
                  "bench: draw      median %7.2f ms   p99 %7.2f ms   %5.1f%% of frame time\n",
                  _frames.size(), context.c_str(), pf.median, pf.p99, ps.median, ps.p99, 100.0 * ps.mean / total,
                  pd.median, pd.p99, 100.0 * pd.mean / total);
    return text;
}

} // namespace app
