#pragma once
// A countdown advanced by its owner once per frame. Plain object, owned by the component that
// creates it; displays see it only through ITimer.

#include "platform/events/Event.h"
#include "platform/scene/Object.h"

namespace Kestrum::Model {

// An engine::Object so that a display can hold it weakly: the timer goes with the zone that owns it,
// whatever the display does.
class ITimer : public engine::Object {
public:
    // Length of the current countdown, in seconds.
    virtual float Time() const = 0;

    engine::Event<float> Started;   // the countdown's length
    engine::Event<> Stopped;
    engine::Event<> Completed;
    engine::Event<float> Updated;   // elapsed time, on every tick of a running countdown
};

class Timer final : public ITimer {
public:
    float Time() const override { return _time; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsStarted() const { return _isStarted; }

    // Starting a running timer restarts it.
    void Start(float time) {
        _elapsedTime = 0.f;
        _time = time;
        _isStarted = true;
        Started.Raise(time);
    }

    // A countdown always takes at least one tick, even of length 0.
    void Tick(float tick) {
        if (!_isStarted) return;
        _elapsedTime += tick;
        Updated.Raise(_elapsedTime);
        if (_elapsedTime >= _time) {
            _isStarted = false;
            Completed.Raise();
        }
    }

    // Raises Stopped even when already stopped; the elapsed time stays.
    void Stop() {
        _isStarted = false;
        Stopped.Raise();
    }

private:
    bool _isStarted = false;
    float _time = 0.f;
    float _elapsedTime = 0.f;
};

} // namespace Kestrum::Model
