#pragma once
// One way out of a state: a condition and the state to switch to. Concrete transitions are polled
// (they recompute NeedTransit in their own OnTick) or event-driven (Enable() subscribes, the
// handler sets NeedTransit, OnDisable unsubscribes).
//
// Being enabled (its state was entered) always starts from "not ready": NeedTransit is cleared
// before Enable() runs, so a verdict left from an earlier visit never carries over.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class State;
namespace engine {
class Fields;
}

class Transition : public engine::Component {
public:
    // None is allowed: a ready transition to none holds the character where it is.
    State* TargetState() const { return _targetState.Get(); }
    bool NeedTransit() const { return _needTransit; }

    // Subclasses hook Enable() instead.
    void OnEnable() final;

    void Reflect(engine::Fields& f);
    void SetTargetState(State* target);

protected:
    // Runs each time the transition is enabled, after NeedTransit was reset. Empty here.
    virtual void Enable() {}
    void SetNeedTransit(bool needTransit) { _needTransit = needTransit; }

    engine::Ref<State> _targetState;

private:
    bool _needTransit = false;
};
