#pragma once
// The state machine of a non-player character (customers, assistants, revived customers). Every
// frame it passes its walking speed to the animation and, when the current state names a next
// state, switches to it. Switching to the current state runs its full exit and enter, so the state
// starts over.
//
// A spawner sets the references (Init) and switches the new character into its first state (Run)
// before the character's own OnStart. The references are the scene's CharacterReferences, a type of
// the customers' library above this one: the state machine keeps them as a plain component, and the
// characters built on it (customers, revived customers, assistants) hand them out typed.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

class AIMovement;
class DoctorAnimation;
class State;
class StackPresenter;
namespace engine {
class Fields;
}

class AICharacter : public engine::Component {
public:
    void Init(engine::Component* characterReferences);
    // Switches to the first state (from no state).
    void Run();
    // Exit the current state (if any) and stop the walk it asked for, then enter `next` (if any).
    void Transit(State* next);
    // Puts the character at `position` at once, without walking.
    void Warp(const glm::vec3& position);

    StackPresenter* Stack() const { return _stack.Get(); }
    engine::Component* SharedReferences() const { return _sharedReferences.Get(); }
    State* CurrentState() const { return _currentState.Get(); }
    State* FirstState() const { return _firstState.Get(); }
    AIMovement* Movement() const { return _movement.Get(); }
    DoctorAnimation* Animation() const { return _animation.Get(); }

    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    // Set-up from code (level data sets the same fields).
    void Configure(State* firstState, AIMovement* movement, DoctorAnimation* animation, StackPresenter* stack);

protected:
    engine::Ref<State> _firstState;
    engine::Ref<AIMovement> _movement;
    engine::Ref<DoctorAnimation> _animation;
    engine::Ref<StackPresenter> _stack;
    engine::Ref<State> _currentState;

private:
    engine::Ref<engine::Component> _sharedReferences;
};
