/*
 * Switches a state on and off together with its transitions and picks the state that follows.
 * Transitions are watched only between Enter and Exit, and GetNextState merely reads their
 * verdicts: it changes nothing itself, so the caller makes the switch.
 */
#include "ai/State.h"

#include "ai/Transition.h"
#include "platform/data/Fields.h"
#include "platform/services/Random.h"

void State::Enter() {
    if (enabled()) return;
    SetEnabled(true);
    for (const auto& t : _transitions)
        if (Transition* transition = t.Get()) transition->SetEnabled(true);
}

void State::Exit() {
    // Leaving a state that is not active must not touch its transitions.
    if (!enabled()) return;
    for (const auto& t : _transitions)
        if (Transition* transition = t.Get()) transition->SetEnabled(false);
    SetEnabled(false);
}

State* State::GetNextState() const {
    if (!_randomTransition) {
        for (const auto& t : _transitions) {
            const Transition* transition = t.Get();
            if (transition && transition->NeedTransit()) return transition->TargetState();
        }
        return nullptr;
    }
    // Counted first and walked again, so that choosing allocates nothing.
    int32_t ready = 0;
    // Empty references are passed over in both walks, so the count and the draw agree.
    for (const auto& t : _transitions)
        if (t && t->NeedTransit()) ++ready;
    if (ready == 0) return nullptr;
    int32_t pick = engine::Random::Shared().Range(0, ready);
    // Only ready transitions use up the draw: with three ready and a pick of 1, the first lowers
    // it to 0 and the second is chosen.
    for (const auto& t : _transitions)
        if (t && t->NeedTransit() && pick-- == 0) return t->TargetState();
    return nullptr;
}

void State::Reflect(engine::Fields& f) {
    f("_transitions", _transitions);
    f("_randomTransition", _randomTransition);
}

void State::Configure(std::vector<Transition*> transitions, bool randomTransition) {
    _transitions.assign(transitions.begin(), transitions.end());
    _randomTransition = randomTransition;
}
