// The small transitions customers use.
#include "customers/Customer.h"
#include "customers/FinishedPurchasingTransition.h"
#include "customers/PurchaseList.h"
#include "customers/StackEmptyTransition.h"
#include "customers/TakeCashDeskState.h"
#include "customers/TookAllItemsTransition.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

// Tested again on each tick, so the request is withdrawn if the stack gains items before the
// transition is taken. A missing stack never counts as empty.
void StackEmptyTransition::OnTick(float /*dt*/) { SetNeedTransit(_stack && _stack->Count() == 0); }

void StackEmptyTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_stack", _stack);
}

// Binds to the order the customer has at this moment; one assigned later is not followed until the
// next Enable. Dropping the earlier subscription first keeps a repeated Enable from listening
// twice.
void FinishedPurchasingTransition::Enable() {
    StopListening();
    if (!_customer) return;
    _listening = _customer->PurchaseList();
    if (_listening) _listening->BecameEmpty.Subscribe(this, &FinishedPurchasingTransition::OnBecameEmpty);
}

void FinishedPurchasingTransition::OnBecameEmpty() {
    StopListening();
    SetNeedTransit(true);
}

void FinishedPurchasingTransition::StopListening() {
    // The order may have been replaced (and freed) since: only a live customer's current order is
    // still ours to leave.
    if (_listening && _customer && _customer->PurchaseList() == _listening)
        _listening->BecameEmpty.Unsubscribe(this, &FinishedPurchasingTransition::OnBecameEmpty);
    // Cleared even when nothing was unsubscribed, so that no pointer to a replaced order is kept.
    _listening = nullptr;
}

void FinishedPurchasingTransition::OnDisable() { StopListening(); }

void FinishedPurchasingTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_customer", _customer);
}

// The state is held by reference and not swapped like an order, so a flag is enough to remember
// that a subscription exists.
void TookAllItemsTransition::Enable() {
    StopListening();
    if (!_takeCashDeskState) return;
    _takeCashDeskState->TookAllItems.Subscribe(this, &TookAllItemsTransition::OnTookAllItems);
    _listening = true;
}

void TookAllItemsTransition::OnTookAllItems() {
    StopListening();
    SetNeedTransit(true);
}

// Called from Enable, from the event and from OnDisable; the flag turns a second call in a row
// into a no-op, and a state that has gone is skipped.
void TookAllItemsTransition::StopListening() {
    if (_listening && _takeCashDeskState)
        _takeCashDeskState->TookAllItems.Unsubscribe(this, &TookAllItemsTransition::OnTookAllItems);
    _listening = false;
}

void TookAllItemsTransition::OnDisable() { StopListening(); }

void TookAllItemsTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_takeCashDeskState", _takeCashDeskState);
}

void StackEmptyTransition::SetStack(StackPresenter* stack) { _stack = stack; }
void FinishedPurchasingTransition::SetCustomer(Customer* customer) { _customer = customer; }
void TookAllItemsTransition::SetTakeCashDeskState(TakeCashDeskState* state) { _takeCashDeskState = state; }
