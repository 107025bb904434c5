#pragma once
// A stand-alone countdown for digging a grave, shown on its timer view. Whoever wires it in the
// level calls Entered when digging begins and Exited when it is broken off; no rule of its own
// calls them.

#include "core/Timer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class TimerView;
namespace engine {
class Fields;
}

class GraveDiggingTimer : public engine::Component {
public:
    const Kestrum::Model::ITimer& Timer() const { return _timer; }
    Kestrum::Model::ITimer& Timer() { return _timer; }
    virtual float InteracionTime() const { return _interactionTime; }

    void Entered() { _timer.Start(InteracionTime()); }
    void Exited() { _timer.Stop(); }

    void OnEnable() override;
    void OnTick(float dt) override { _timer.Tick(dt); }
    void Reflect(engine::Fields& f);
    void Configure(TimerView* view, float interactionTime);

private:
    engine::Ref<TimerView> _timerView;
    float _interactionTime = 1.f; // seconds, never below 0
    Kestrum::Model::Timer _timer;
};
