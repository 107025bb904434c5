#include "platform/time/Clock.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void Clock::BeginFrame(float unscaledDt, double realNow) {
    if (unscaledDt < 0.f) unscaledDt = 0.f;
    _unscaledDeltaTime = unscaledDt;
    _unscaledTime += unscaledDt;
    _realNow = realNow;
    _deltaTime = std::min(unscaledDt, _maximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    _fixedAccumulator += _deltaTime;
    ++_frameCount;
}

int Clock::maxFixedStepsPerFrame() const {
    return std::max(1, static_cast<int>(std::ceil(_maximumDeltaTime / _fixedDeltaTime)));
}

int Clock::TakeFixedSteps() {
    return TakeFixedSteps(_catchUp == FixedStepCatchUp::EveryStep ? INT_MAX : maxFixedStepsPerFrame());
}

int Clock::TakeFixedSteps(int maxSteps) {
    // A tiny epsilon so that frames of exactly one step's length never drift into skipping one.
    const double step = _fixedDeltaTime;
    int n = 0;
    while (_fixedAccumulator + 1e-9 >= step && n < maxSteps) {
        _fixedAccumulator -= step;
        ++n;
    }
    if (n == maxSteps && _fixedAccumulator > step) _fixedAccumulator = 0; // drop what we cannot catch up on
    return n;
}

} // namespace engine
