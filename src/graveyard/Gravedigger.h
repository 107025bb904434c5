#pragma once
// Burying, for the player and assistants: touching a grave that holds a coffin and is open starts
// the burying, which takes `_interactionTime` seconds; the character digs, its carried pile is
// hidden, and the timer over its head fills meanwhile.
//
// A digger switched off mid-burying stops at once (StoppedDigging is raised), so a player is never
// left without input by a burying that can no longer end.

#include "core/Timer.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class DoctorAnimation;
class Grave;
class TimerView;
namespace engine {
class Collider;
class Fields;
class SceneObject;
} // namespace engine

class Gravedigger : public engine::Component {
public:
    engine::Event<> StartedDigging;
    engine::Event<> StoppedDigging;

    bool Interacting() const { return static_cast<bool>(_graveTrigger); }
    Grave* GraveTrigger() const { return _graveTrigger.Get(); }
    const Kestrum::Model::ITimer& Timer() const { return _timer; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override { _timer.Tick(dt); }
    void OnOverlapBegin(engine::Collider& other) override;
    void Reflect(engine::Fields& f);
    void Configure(DoctorAnimation* animation, TimerView* timerView, float interactionTime,
                   engine::SceneObject* stackContainer);

private:
    void OnTimerCompleted();
    void Stop();

    engine::Ref<DoctorAnimation> _doctorAnimation;
    engine::Ref<TimerView> _timerView;
    float _interactionTime = 1.f; // seconds, never below 0
    engine::Ref<engine::SceneObject> _stackContainer;
    Kestrum::Model::Timer _timer;
    engine::Ref<Grave> _graveTrigger;
    bool _digging = false; // a Stop is owed, even once the grave itself is gone
};
