/*
 * Turns trigger reports into service for one stack at a time and decides when a step may run. The
 * base keeps the served stack in EnteredStack and calls the Entered and Exited hooks around it. A
 * timed zone either counts down or waits in a routine until CanInteract holds, and each completed
 * countdown with a stack still present leads back to StartWhenPossible. A tap zone checks for a
 * released pointer on its tick instead. Disabling forgets the stack without calling Exited, so a
 * subclass has to end its pending work in Disabled as well.
 */
#include "stacks/StackInteractableZones.h"

#include "core/Trigger.h"
#include "platform/data/Fields.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPresenter.h"

// --- Which stack is served ---

void StackInteractableZoneBase::Reflect(engine::Fields& f) { f("_trigger", _trigger); }

// Going through OnDisable and OnEnable moves the subscriptions from the old trigger to the new
// one, and also forgets the served stack. A zone that is not listening just stores the trigger for
// its next OnEnable.
void StackInteractableZoneBase::SetTrigger(Trigger<StackPresenter>* trigger) {
    const bool wasListening = _listening;
    if (wasListening) OnDisable();
    _trigger = trigger;
    if (wasListening) OnEnable();
}

void StackInteractableZoneBase::OnEnable() {
    if (_trigger) {
        _trigger->Enter.Subscribe(this, &StackInteractableZoneBase::OnTriggerEnter);
        _trigger->Stay.Subscribe(this, &StackInteractableZoneBase::OnTriggerStay);
        _trigger->Exit.Subscribe(this, &StackInteractableZoneBase::OnTriggerExit);
        _listening = true;
    }
    Enabled();
}

void StackInteractableZoneBase::OnDisable() {
    if (_listening && _trigger) {
        _trigger->Enter.Unsubscribe(this, &StackInteractableZoneBase::OnTriggerEnter);
        _trigger->Stay.Unsubscribe(this, &StackInteractableZoneBase::OnTriggerStay);
        _trigger->Exit.Unsubscribe(this, &StackInteractableZoneBase::OnTriggerExit);
    }
    _listening = false;
    EnteredStack.Reset(); // forgotten without Exited
    Disabled();
}

void StackInteractableZoneBase::OnTriggerEnter(StackPresenter* stack) {
    // Later arrivals are ignored while a stack is served; they get their turn through the stay
    // reports.
    if (EnteredStack) return;
    EnteredStack = stack;
    Entered(stack);
}

void StackInteractableZoneBase::OnTriggerStay(StackPresenter* stack) {
    // The served character left while another stood here: the next stay report takes over.
    if (!EnteredStack) OnTriggerEnter(stack);
}

void StackInteractableZoneBase::OnTriggerExit(StackPresenter* stack) {
    // A bystander leaving must not end the service of the stack that is still inside.
    if (EnteredStack.Get() != stack) return;
    // The hook runs before the reset, so it can still read EnteredStack.
    Exited(stack);
    EnteredStack.Reset();
}

// --- Timed pacing ---

void TimerStackInteractableZone::Reflect(engine::Fields& f) {
    StackInteractableZoneBase::Reflect(f);
    f("_interactionTime", _interactionTime);
    f("_view", _view);
    if (_interactionTime < 0.f) _interactionTime = 0.f;
}

void TimerStackInteractableZone::OnTick(float dt) { _timer.Tick(dt); }

void TimerStackInteractableZone::Enabled() {
    _timer.Completed.Subscribe(this, &TimerStackInteractableZone::OnTimerCompleted);
}

void TimerStackInteractableZone::Disabled() {
    // No step may ever run without a served stack.
    _timer.Completed.Unsubscribe(this, &TimerStackInteractableZone::OnTimerCompleted);
    StopRoutine(_waiting);
    _timer.Stop();
}

void TimerStackInteractableZone::Entered(StackPresenter*) {
    if (_view) _view->Enter();
    StartWhenPossible();
}

void TimerStackInteractableZone::Exited(StackPresenter*) {
    StopRoutine(_waiting);
    if (_view) _view->Exit();
    _timer.Stop();
}

void TimerStackInteractableZone::OnTimerCompleted() {
    StackPresenter* stack = EnteredStack.Get();
    // The reference is empty once the stack has been destroyed; the cycle then ends without
    // starting another countdown.
    if (!stack) return;
    // Asked again: during the countdown the stack may have changed (a character standing in two
    // zones at once), and acting on a step that is no longer possible would throw and stall the zone.
    if (CanInteract(stack)) InteractAction(stack);
    // Chooses again between a countdown and a wait, since the step just taken may have used up the
    // last item or the last free place.
    StartWhenPossible();
}

void TimerStackInteractableZone::StartWhenPossible() {
    StackPresenter* stack = EnteredStack.Get();
    if (!stack || !isActiveAndEnabled()) return;
    if (CanInteract(stack)) {
        _timer.Start(InteracionTime());
    } else if (!IsRunning(_waiting)) {
        // The running check above allows one wait at a time, so a repeated call neither starts a
        // second routine nor raises Refused again.
        _waiting = StartRoutine(WaitUntilPossible());
        if (Refuses(stack)) stack->Refused.Raise();
    }
}

engine::Routine TimerStackInteractableZone::WaitUntilPossible() {
    // With no served stack the condition is false, so the routine does not finish by itself;
    // Exited and Disabled stop it.
    co_await engine::Until([this] {
        StackPresenter* stack = EnteredStack.Get();
        return stack && CanInteract(stack);
    });
    // Cleared before the countdown starts, so StartWhenPossible does not take this finished wait
    // for a running one.
    _waiting = {};
    _timer.Start(InteracionTime());
}

// --- Tap pacing ---

void ClickStackInteractableZone::Reflect(engine::Fields& f) {
    StackInteractableZoneBase::Reflect(f);
    f("_joystickInput", _joystickInput);
}

void ClickStackInteractableZone::OnTick(float) {
    if (!_joystickInput) return;
    const IJoystickTapSource& input = *_joystickInput;
    if (!input.PointerReleasedThisFrame() || input.IsMoving() || input.StoppedMoving()) return;
    StackPresenter* stack = EnteredStack.Get();
    // A tap that cannot act at this moment is dropped, not kept for later.
    if (stack && CanInteract(stack)) InteractAction(stack);
}

// --- Floor marking ---

void StackInteractableZoneView::Reflect(engine::Fields& f) {
    f("_underlay", _underlay);
    f("_enterSize", _enterSize);
    f("_animationDuration", _animationDuration);
}

void StackInteractableZoneView::OnStart() {
    // Enter and Exit both scale from this remembered size, so repeated visits do not add up: a
    // size of 2 grows to 2.2 at the default 1.1 and returns to 2.
    if (_underlay) _scale = _underlay->transform().localScale();
}

void StackInteractableZoneView::Enter() {
    if (!_underlay) return;
    engine::Transform& t = _underlay->transform();
    engine::Tweens::CompleteAll(t);
    engine::Tweens::Scale(t, _scale * _enterSize, _animationDuration);
}

void StackInteractableZoneView::Exit() {
    if (!_underlay) return;
    engine::Transform& t = _underlay->transform();
    engine::Tweens::CompleteAll(t);
    engine::Tweens::Scale(t, _scale, _animationDuration);
}
