#pragma once
// One state of a character's state machine. A concrete state does its work in its own enable,
// disable and per-frame hooks; the machine never calls that work directly. Entering enables the
// state and then its transitions (each resets its verdict and starts watching); leaving disables
// the transitions and then the state.
//
// Every state and transition of a character template starts disabled in the data: a state that
// started enabled would never run Enter's steps (Enter does nothing for an enabled state).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Transition;
namespace engine {
class Fields;
}

class State : public engine::Component {
public:
    // Does nothing when the state is already enabled.
    void Enter();
    // Does nothing when the state is not enabled.
    void Exit();
    // Ordered mode: the target of the first ready transition - none when that target is none, and
    // the transitions after it are not asked. Random mode: the target of a uniformly drawn ready one.
    // None when nothing is ready.
    State* GetNextState() const;

    const std::vector<engine::Ref<Transition>>& Transitions() const { return _transitions; }
    bool RandomTransition() const { return _randomTransition; }

    void Reflect(engine::Fields& f);
    // Set-up from code (level data sets the same fields).
    void Configure(std::vector<Transition*> transitions, bool randomTransition = false);

protected:
    // Priority order.
    std::vector<engine::Ref<Transition>> _transitions;
    bool _randomTransition = false;
};
