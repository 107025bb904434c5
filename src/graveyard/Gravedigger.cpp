/*
 * Runs one burying at a time from first touch to end. OnOverlapBegin starts the grave's routine
 * and the digger's own timer with the same length; the two run separately, and the timer's
 * Completed leads to Stop. `_digging` guards both ends, so each start is matched by one Stop.
 */
#include "graveyard/Gravedigger.h"

#include "graveyard/Grave.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "player/DoctorAnimation.h"
#include "presentation/TimerView.h"

void Gravedigger::OnEnable() {
    if (TimerView* view = _timerView.Get()) view->Init(_timer);
    _timer.Completed.Subscribe(this, &Gravedigger::OnTimerCompleted);
}

void Gravedigger::OnDisable() {
    // Unsubscribed first, so ending the timer here cannot reach Stop through the event; the direct
    // call below does it.
    _timer.Completed.Unsubscribe(this, &Gravedigger::OnTimerCompleted);
    if (_digging) {
        _timer.Stop();
        Stop();
    }
}

void Gravedigger::OnOverlapBegin(engine::Collider& other) {
    Grave* grave = other.object().GetComponent<Grave>();
    // A touch during a burying is ignored, even on another grave.
    if (!grave || _digging || !grave->CanInteract()) return;
    _graveTrigger = grave;
    _digging = true;
    DoctorAnimation* animation = _doctorAnimation.Get();
    if (animation) animation->StartDigging();
    grave->StartInteraction(_interactionTime);
    _timer.Start(_interactionTime);
    if (engine::SceneObject* pile = _stackContainer.Get()) pile->SetActive(false);
    if (animation) animation->StopHolding();
    StartedDigging.Raise();
}

void Gravedigger::OnTimerCompleted() { Stop(); }

void Gravedigger::Stop() {
    if (!_digging) return;
    // Cleared before anything is called, so a nested Stop returns at once.
    _digging = false;
    if (DoctorAnimation* animation = _doctorAnimation.Get()) {
        animation->StopDigging();
        animation->UpdateHolding();
    }
    if (Grave* grave = _graveTrigger.Get()) grave->StopInteraction();
    // Reset before StoppedDigging is raised, so its listeners find Interacting() false.
    _graveTrigger.Reset();
    if (engine::SceneObject* pile = _stackContainer.Get()) pile->SetActive(true);
    StoppedDigging.Raise();
}

void Gravedigger::Reflect(engine::Fields& f) {
    f("_doctorAnimation", _doctorAnimation);
    f("_timerView", _timerView);
    f("_interactionTime", _interactionTime);
    // Clamped after the field is visited, so a negative loaded value becomes 0.
    if (_interactionTime < 0.f) _interactionTime = 0.f;
    f("_stackContainer", _stackContainer);
}

void Gravedigger::Configure(DoctorAnimation* animation, TimerView* timerView, float interactionTime,
                            engine::SceneObject* stackContainer) {
    _doctorAnimation = animation;
    _timerView = timerView;
    _interactionTime = interactionTime < 0.f ? 0.f : interactionTime;
    _stackContainer = stackContainer;
}
