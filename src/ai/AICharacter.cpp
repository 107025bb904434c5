/*
 * Drives a character from state to state: Run enters the first one, each tick then passes on the
 * walking speed and polls the current state, and every switch goes through Transit, which keeps
 * exit, walk stop and enter in that order.
 */
#include "ai/AICharacter.h"

#include "ai/AIMovement.h"
#include "ai/State.h"
#include "platform/data/Fields.h"
#include "player/DoctorAnimation.h"
#include "stacks/StackPresenter.h"

void AICharacter::Init(engine::Component* characterReferences) { _sharedReferences = characterReferences; }

void AICharacter::Run() { Transit(_firstState.Get()); }

void AICharacter::Transit(State* next) {
    if (State* current = _currentState.Get()) {
        current->Exit();
        // A state's walk ends with it, before the next state may start one of its own.
        if (AIMovement* movement = _movement.Get()) movement->StopWalkOf(current);
    }
    // Set before Enter, so code that Enter runs already sees the new state as current, and a
    // Transit called from there exits it.
    _currentState = next;
    if (next) next->Enter();
}

void AICharacter::Warp(const glm::vec3& position) {
    if (_movement)
        _movement->Warp(position);
    else
        transform().SetPosition(position);
}

void AICharacter::OnTick(float /*dt*/) {
    if (_animation && _movement) _animation->SetSpeed(_movement->NormalizedSpeed());
    State* current = _currentState.Get();
    if (!current) return;
    // A null answer keeps the current state, so a ready transition without a target changes
    // nothing here.
    if (State* next = current->GetNextState()) Transit(next);
}

void AICharacter::Reflect(engine::Fields& f) {
    f("_firstState", _firstState);
    f("_movement", _movement);
    f("_animation", _animation);
    f("_stack", _stack);
}

void AICharacter::Configure(State* firstState, AIMovement* movement, DoctorAnimation* animation,
                            StackPresenter* stack) {
    _firstState = firstState;
    _movement = movement;
    _animation = animation;
    _stack = stack;
}
