#pragma once
// The framework of the floor zones where items move, one at a time, between a character's stack
// and a station. A zone serves one stack at a time; what one step does is the concrete zone's
// business. Timed zones step once per InteracionTime while the stack stays; tap zones step once per
// tap on the screen.

#include "core/Timer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
}
class StackPresenter;
template <class T> class Trigger;
class StackInteractableZoneView;

class StackInteractableZoneBase : public engine::Component {
public:
    // The one stack served now (empty when none, or when it has been destroyed).
    engine::Ref<StackPresenter> EnteredStack;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetTrigger(Trigger<StackPresenter>* trigger);

protected:
    virtual void Entered(StackPresenter* /*enteredStack*/) {}
    virtual void Exited(StackPresenter* /*otherStack*/) {}
    virtual void Enabled() {}
    virtual void Disabled() {}

    engine::Ref<Trigger<StackPresenter>> _trigger;

private:
    void OnTriggerEnter(StackPresenter* stack);
    void OnTriggerStay(StackPresenter* stack);
    void OnTriggerExit(StackPresenter* stack);
    bool _listening = false;
};

class TimerStackInteractableZone : public StackInteractableZoneBase {
public:
    // Spelled as the game has always spelled it. Read afresh at every countdown start, so an
    // interaction-speed upgrade takes effect from the next step.
    virtual float InteracionTime() const { return _interactionTime; }
    const Kestrum::Model::ITimer& Timer() const { return _timer; }
    Kestrum::Model::ITimer& Timer() { return _timer; }

    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void SetInteractionTime(float seconds) { _interactionTime = seconds < 0.f ? 0.f : seconds; }

protected:
    virtual void InteractAction(StackPresenter* enteredStack) = 0;
    virtual bool CanInteract(StackPresenter* enteredStack) = 0;
    // Asked when a step is not possible and the zone starts waiting: whether that is the station
    // turning the stack down (full, or the wrong kind) rather than simply having nothing yet. A
    // refusal raises the stack's Refused once.
    virtual bool Refuses(StackPresenter* /*enteredStack*/) { return false; }

    void Entered(StackPresenter* enteredStack) override;
    void Exited(StackPresenter* otherStack) override;
    void Enabled() override;
    void Disabled() override;

    float _interactionTime = 0.5f;
    engine::Ref<StackInteractableZoneView> _view;
    Kestrum::Model::Timer _timer;
    engine::RoutineHandle _waiting;

private:
    void OnTimerCompleted();
    void StartWhenPossible();
    engine::Routine WaitUntilPossible();
};

// What a tap zone needs of the player's joystick: a release on this frame counts as a tap unless it
// ends (or is part of) a joystick drag.
class IJoystickTapSource {
public:
    virtual ~IJoystickTapSource() = default;
    virtual bool PointerReleasedThisFrame() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool StoppedMoving() const = 0;
};

class ClickStackInteractableZone : public StackInteractableZoneBase {
public:
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void SetJoystickInput(IJoystickTapSource* input) { _joystickInput = input; }

protected:
    virtual void InteractAction(StackPresenter* enteredStack) = 0;
    virtual bool CanInteract(StackPresenter* enteredStack) = 0;

    engine::Ref<IJoystickTapSource> _joystickInput;
};

// Scales the zone's floor marking up while someone is inside. Each animation first completes the
// previous one, so the marking never rests between sizes.
class StackInteractableZoneView : public engine::Component {
public:
    void OnStart() override;
    void Enter();
    void Exit();
    void Reflect(engine::Fields& f);
    void SetUnderlay(engine::SceneObject* underlay) { _underlay = underlay; }

protected:
    engine::Ref<engine::SceneObject> _underlay;
    float _enterSize = 1.1f;
    float _animationDuration = 0.25f;
    glm::vec3 _scale{1.f};
};
