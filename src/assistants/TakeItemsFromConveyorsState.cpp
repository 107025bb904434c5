/*
 * Runs the cashier's job: lock a waiting desk, collect what its order needs, serve it and unlock
 * it. The desk sits in _servingDesk from the moment it is locked, so Left can release it wherever
 * the routine is stopped. The order's types are noted once for the collecting trips, but the
 * serving stop asks the desk for its current ones. Items left over stay in the stack and count
 * towards the next order.
 */
#include "assistants/TakeItemsFromConveyorsState.h"

#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Random.h"
#include "production/Conveyor.h"
#include "stacks/StackPresenter.h"

namespace {

// Both passes of PickDesk must use this same test, or the drawn number would not match the desks
// counted.
bool Available(const CashDesk* desk) { return desk && !desk->IsLocked() && desk->Active(); }

} // namespace

CashDesk* TakeItemsFromConveyorsState::PickDesk() const {
    const CharacterReferences* references = References();
    const CashDeskList* desks = references ? references->CashDesks() : nullptr;
    if (!desks) return nullptr;
    // Counted, drawn, walked again: choosing allocates nothing.
    int32_t count = 0;
    for (const CashDesk* desk : desks->Data()) count += Available(desk);
    if (count == 0) return nullptr;
    int32_t pick = engine::Random::Shared().Range(0, count);
    // With desks A, B and C, where B is locked, the count is 2. A pick of 1 drops to 0 at A, B
    // leaves it untouched because the test fails first, and C is returned.
    for (CashDesk* desk : desks->Data())
        if (Available(desk) && pick-- == 0) return desk;
    return nullptr;
}

// One matching kind is enough, so a stack holding only items of other kinds counts as having
// nothing for the desk.
bool TakeItemsFromConveyorsState::HoldsAnyOf(const std::vector<StackableType>& types) const {
    const StackPresenter* stack = _selfStack.Get();
    if (!stack) return false;
    for (StackableType type : types)
        if (stack->CanRemoveFromStack(type)) return true;
    return false;
}

void TakeItemsFromConveyorsState::ReleaseDesk() {
    Release(_servingDesk.Get());
    _servingDesk.Reset();
}

engine::Routine TakeItemsFromConveyorsState::Process() {
    for (;;) {
        CashDesk* desk = PickDesk();
        if (!desk) {
            co_await engine::Seconds(kNoDeskWait);
            continue;
        }
        Reserve(*desk);
        _servingDesk = desk;
        // The trips follow this list even if the order changes on the way.
        _types = desk->PurchaseTypes();

        for (size_t i = 0; i < _types.size(); ++i) {
            co_await engine::NextFrame();
            StackPresenter* stack = _selfStack.Get();
            // A stack already full, perhaps with items kept from an earlier desk, skips the
            // collecting and goes on to serve.
            if (!stack || stack->IsFull()) break;
            const CharacterReferences* references = References();
            const Conveyor* conveyor = references ? references->ConveyorsContainer().GetByProducibleType(_types[i]) : nullptr;
            // A type that no conveyor makes is passed over, and the desk is served with whatever
            // else could be collected.
            if (!conveyor || !conveyor->TakePoint()) continue;
            MoveAndSwitchOn(conveyor->TakePoint()->position());
            // The count is noted before the routine waits. Any change ends the stop, so going from
            // 2 to 3 is enough and the trip may bring a single item.
            const int32_t noted = stack->Count();
            co_await engine::Until([this, noted] { return !_selfStack || _selfStack->Count() != noted; });
            SetCollider(false);
        }

        CashDesk* serving = _servingDesk.Get();
        const StackPresenter* stack = _selfStack.Get();
        // With an empty stack there is nothing to serve, so the desk is released without a walk
        // and others may take it.
        if (serving && stack && stack->Count() > 0) {
            if (engine::SceneObject* serve = serving->ServePoint()) MoveAndSwitchOn(serve->transform().position());
            // Asking for the desk's current types lets the wait end when the order is served by
            // someone else, even with items still in the stack.
            co_await engine::Until([this] {
                const CashDesk* d = _servingDesk.Get();
                return !d || !HoldsAnyOf(d->PurchaseTypes());
            });
            SetCollider(false);
            ReleaseDesk();
            // A desk whose order was served meanwhile ends this pass at once; without a frame
            // between passes the next pick of that same desk would never let the frame end.
            co_await engine::NextFrame();
        } else {
            ReleaseDesk();
            // An order with no types and an empty stack reaches this point without any other wait,
            // so the loop needs this one to let the frame end.
            co_await engine::NextFrame();
        }
    }
}
