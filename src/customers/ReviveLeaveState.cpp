/*
 * Pays, then walks a revived character to the exit point and destroys it. OnWake finds the
 * character and takes the mover and payer from it where none are set; OnEnable depends on these,
 * and both of its branches end in Gone.
 */
#include "customers/ReviveLeaveState.h"

#include <cstdio>

#include "ai/AIMovement.h"
#include "customers/CharacterReferences.h"
#include "customers/LeaveState.h"
#include "customers/RevivedCustomer.h"
#include "money/MoneyPayer.h"
#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {
// A type local to this source, so its flag is separate from the one LeaveState keeps.
struct NoExitReported {
    bool done = false;
};
} // namespace

void ReviveLeaveState::OnWake() {
    for (engine::SceneObject* o = &object(); o && !_parent; o = o->parent()) _parent = o->GetComponent<RevivedCustomer>();
    // Mover and payer are filled separately, so one set beforehand survives while the other is
    // looked up.
    if (RevivedCustomer* parent = _parent.Get()) {
        if (!_movement) _movement = parent->Movement();
        if (!_moneyPayer) _moneyPayer = parent->Payer();
    }
}

void ReviveLeaveState::OnEnable() {
    // Payment precedes the exit check, so a character with nowhere to walk still pays before it
    // goes. Without a payer the walk happens all the same.
    if (MoneyPayer* payer = _moneyPayer.Get()) payer->Pay(1);
    AIMovement* m = _movement.Get();
    RevivedCustomer* parent = _parent.Get();
    CharacterReferences* references = parent ? parent->References() : nullptr;
    engine::SceneObject* exit = references ? references->ExitPoint() : nullptr;
    if (!m || !exit) {
        if (bool& reported = scene().context().Get<NoExitReported>().done; !reported) {
            reported = true;
            std::fprintf(stderr, "%s: no exit point in the character references; the revived character goes where it stands\n",
                         Describe().c_str());
        }
        Gone();
        return;
    }
    m->Enable();
    // Out through the same crowd as the customers, so it leaves as they do.
    m->Move(exit->transform().position(), this).Within(LeaveState::ExitReach(*m)).OnComplete([this] {
        Gone();
    });
}

void ReviveLeaveState::Gone() {
    // An empty reference means the character is already gone, and nothing is left to do.
    if (RevivedCustomer* parent = _parent.Get()) engine::Destroy(&parent->object());
}

void ReviveLeaveState::Reflect(engine::Fields& f) {
    State::Reflect(f);
    f("_parent", _parent);
    f("_movement", _movement);
    f("_moneyPayer", _moneyPayer);
}

void ReviveLeaveState::Configure(RevivedCustomer* parent, AIMovement* movement, MoneyPayer* moneyPayer) {
    _parent = parent;
    _movement = movement;
    _moneyPayer = moneyPayer;
}
