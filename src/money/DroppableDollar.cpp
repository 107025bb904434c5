/*
 * Two flags guard the pick-up: a routine started on waking sets _canTake after the delay, and Take
 * sets _taken, which stays set.
 */
#include "money/DroppableDollar.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

void DroppableDollar::OnWake() {
    DropableItem::OnWake();
    if (!_dollar) _dollar = GetComponent<Dollar>();
    StartRoutine(CanTakeRoutine());
}

engine::Routine DroppableDollar::CanTakeRoutine() {
    // Read once, so a later SetCanTakeDelay does not change a wait already begun.
    co_await engine::Seconds(_canTakeDelay);
    _canTake = true;
}

Dollar* DroppableDollar::Take() {
    if (!CanTake()) throw engine::InvalidOperationException();
    _taken = true;
    DisableGravity();
    return _dollar.Get();
}

void DroppableDollar::Reflect(engine::Fields& f) {
    DropableItem::Reflect(f);
    f("_canTakeDelay", _canTakeDelay);
    f("_dollar", _dollar);
}
