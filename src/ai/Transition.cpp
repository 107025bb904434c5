/*
 * Enable() runs after the reset, so a subclass may already set the verdict there and keep it.
 */
#include "ai/Transition.h"

#include "ai/State.h"
#include "platform/data/Fields.h"

void Transition::OnEnable() {
    _needTransit = false;
    Enable();
}

void Transition::Reflect(engine::Fields& f) { f("_targetState", _targetState); }

void Transition::SetTargetState(State* target) { _targetState = target; }
