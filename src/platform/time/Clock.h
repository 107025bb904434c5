#pragma once
// Game time and frame timing. Game time = unscaled time x time scale; every rule of the game reads
// game time (`Time::deltaTime()`), so pausing and the developer panel's time scale just work.

#include <cstdint>

#include "platform/base/WorldContext.h"

namespace engine {

// How many of the fixed steps a frame owes it runs.
enum class FixedStepCatchUp : uint8_t {
    // Windowed play: at most maximumDeltaTime / fixedDeltaTime steps a frame (17 by default); what
    // is owed beyond that is dropped. A frame's length comes from the wall clock there, so a slow
    // frame that ran every owed step would owe more in the next one (the spiral of death). The price:
    // above a time scale of about 20 at 60 fps, physics covers less game time than the rules do.
    Capped,
    // Headless runs and tests: every step of the game time the frame covers, however many. Their
    // frames have a set length, so a slow step makes the run take longer and owes nothing more.
    EveryStep,
};

class Clock {
public:
    // The current world's clock.
    static Clock* Current() { return WorldContext::Current().Installed<Clock>(); }
    static void SetCurrent(Clock* clock) { WorldContext::Current().Install(clock); }
    ~Clock() { WorldContext::Uninstall(this); }

    // Start a frame of `unscaledDt` wall seconds; `realNow` is wall time since start.
    void BeginFrame(float unscaledDt, double realNow);

    double time() const { return _inFixedStep ? _fixedTime : _time; }
    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    double unscaledTime() const { return _unscaledTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    double realtimeSinceStartup() const { return _realNow; }
    uint64_t frameCount() const { return _frameCount; }

    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt > 0.f ? dt : _fixedDeltaTime; }
    // A long stall (debugger, loading) is clamped to this many seconds of game time.
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float dt) { _maximumDeltaTime = dt; }

    // Requested frames per second for windowed play; -1: as fast as the display allows.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Fixed-step bookkeeping, driven by the frame loop.
    bool inFixedStep() const { return _inFixedStep; }
    double fixedTime() const { return _fixedTime; }
    FixedStepCatchUp fixedStepCatchUp() const { return _catchUp; }
    void SetFixedStepCatchUp(FixedStepCatchUp catchUp) { _catchUp = catchUp; }
    // The most steps a frame runs under the cap (Capped): a stall's worth of game time.
    int maxFixedStepsPerFrame() const;
    // How many fixed steps this frame runs, consuming them from the accumulator: all it owes, or
    // no more than the cap, as fixedStepCatchUp() says.
    int TakeFixedSteps();
    // At most `maxSteps`; what cannot be caught up is dropped, not owed.
    int TakeFixedSteps(int maxSteps);
    void EnterFixedStep() { _inFixedStep = true; }
    void LeaveFixedStep() {
        _inFixedStep = false;
        _fixedTime += _fixedDeltaTime;
    }

private:
    double _time = 0;
    float _deltaTime = 0;
    double _unscaledTime = 0;
    float _unscaledDeltaTime = 0;
    double _realNow = 0;
    uint64_t _frameCount = 0;
    float _timeScale = 1.f;
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.f / 3.f;
    int _targetFrameRate = -1;
    FixedStepCatchUp _catchUp = FixedStepCatchUp::Capped;
    bool _inFixedStep = false;
    double _fixedTime = 0;
    double _fixedAccumulator = 0;
};

// Read-only view of the current clock, for game code.
namespace Time {
inline float deltaTime() { const Clock* c = Clock::Current(); return c ? c->deltaTime() : 0.f; }
inline double time() { const Clock* c = Clock::Current(); return c ? c->time() : 0.0; }
inline float unscaledDeltaTime() { const Clock* c = Clock::Current(); return c ? c->unscaledDeltaTime() : 0.f; }
inline double unscaledTime() { const Clock* c = Clock::Current(); return c ? c->unscaledTime() : 0.0; }
inline double realtimeSinceStartup() { const Clock* c = Clock::Current(); return c ? c->realtimeSinceStartup() : 0.0; }
inline float fixedDeltaTime() { const Clock* c = Clock::Current(); return c ? c->fixedDeltaTime() : 0.02f; }
inline uint64_t frameCount() { const Clock* c = Clock::Current(); return c ? c->frameCount() : 0; }
inline float timeScale() { const Clock* c = Clock::Current(); return c ? c->timeScale() : 1.f; }
inline void SetTimeScale(float s) {
    if (Clock* c = Clock::Current()) c->SetTimeScale(s);
}
inline void SetTargetFrameRate(int fps) {
    if (Clock* c = Clock::Current()) c->SetTargetFrameRate(fps);
}
} // namespace Time

} // namespace engine
