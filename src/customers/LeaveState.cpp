/*
 * Walks a customer to the exit point and removes it there. OnWake fills the references left empty,
 * OnEnable starts the walk, and both the arrival and the case without a mover or exit end in Gone.
 */
#include "customers/LeaveState.h"

#include <cstdio>

#include "ai/AIMovement.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {
// Held in the world context rather than in the state, so many leavers share one report.
struct NoExitReported {
    bool done = false;
};
} // namespace

// A radius of 0.5 gives a reach of 1; without an agent the reach is 0.
float LeaveState::ExitReach(const AIMovement& movement) {
    const engine::NavAgent* agent = movement.Agent();
    return agent ? 2.f * agent->radius() : 0.f;
}

void LeaveState::OnWake() {
    // A parent already set ends the loop at once and is kept.
    for (engine::SceneObject* o = &object(); o && !_parent; o = o->parent()) _parent = o->GetComponent<Customer>();
    if (!_movement && _parent) _movement = _parent->Movement();
}

void LeaveState::OnEnable() {
    AIMovement* m = _movement.Get();
    CharacterReferences* references = _parent ? _parent->References() : nullptr;
    engine::SceneObject* exit = references ? references->ExitPoint() : nullptr;
    if (!m || !exit) {
        if (bool& reported = scene().context().Get<NoExitReported>().done; !reported) {
            reported = true;
            std::fprintf(stderr, "%s: no exit point in the character references; the customer leaves where it stands\n",
                         Describe().c_str());
        }
        Gone();
        return;
    }
    m->Enable();
    m->Move(exit->transform().position(), this).Within(ExitReach(*m)).OnComplete([this] { Gone(); });
}

void LeaveState::Gone() {
    Customer* customer = _parent.Get();
    if (!customer) return;
    // Leave goes before Destroy, while the customer still exists for whoever is told. Destroy
    // takes the character's object, not just this state's.
    customer->Leave();
    engine::Destroy(&customer->object());
}

void LeaveState::Reflect(engine::Fields& f) {
    State::Reflect(f);
    f("_parent", _parent);
    f("_movement", _movement);
}

void LeaveState::Configure(Customer* parent, AIMovement* movement) {
    _parent = parent;
    _movement = movement;
}
