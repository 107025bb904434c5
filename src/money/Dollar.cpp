/*
 * Looks up the bill's collider on waking; until then, or without one, DisableCollision does
 * nothing.
 */
#include "money/Dollar.h"

#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"

void Dollar::OnWake() { _collider = GetComponent<engine::Collider>(); }

void Dollar::DisableCollision() {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void Dollar::Reflect(engine::Fields& f) { f("_value", _value); }
