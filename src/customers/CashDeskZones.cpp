// The zones through which goods reach a desk, and leave a customer.
#include "customers/CashDesk.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/HumanCustomerInteractable.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

namespace {
// Tombstone kinds are left out, so a flower coffin does not block them.
bool IsFlowerBlocked(StackableType type) {
    return type == StackableType::Coffin || type == StackableType::Bouquet || type == StackableType::UpgradedBouquet;
}
} // namespace

// --- Coffins and bouquets ---

bool CashDeskInteractable::Accepts(const StackPresenter& place, StackableType type) {
    // CanRemoveFromStack serves as the test for "holds one already". A place with a coffin refuses
    // a second coffin here but can still take a bouquet. Once those two have merged, neither kind
    // is found on its own, so only the flower coffin check below keeps another bouquet off.
    if (!place.CanAddToStack(type) || place.CanRemoveFromStack(type)) return false;
    return !(IsFlowerBlocked(type) && place.CanRemoveFromStack(StackableType::FlowerCoffin));
}

StackPresenter* CashDeskInteractable::FirstAccepting(StackableType type) const {
    for (const auto& s : _stacks)
        if (StackPresenter* place = s.Get(); place && Accepts(*place, type)) return place;
    return nullptr;
}

bool CashDeskInteractable::CanInteract(StackPresenter* enteredStack, StackableType type) const {
    // `enteredStack` is used without a null check, so callers must pass a real stack.
    return _cashDesk && _cashDesk->Active() && enteredStack->CanRemoveFromStack(type) && FirstAccepting(type);
}

bool CashDeskInteractable::CanInteract(StackPresenter* enteredStack) {
    if (!_cashDesk) return false;
    // Only kinds with a line in the order are tried, so goods nobody ordered stay with the
    // character.
    for (StackableType t : _cashDesk->PurchaseTypes())
        if (CanInteract(enteredStack, t)) return true;
    return false;
}

void CashDeskInteractable::InteractAction(StackPresenter* enteredStack) {
    if (!_cashDesk) return;
    // Asked again: the other zone of this desk may have finished the order in the same frame.
    for (StackableType t : _cashDesk->PurchaseTypes()) {
        // A line that cannot be served does not block the later ones: with lines for a coffin and
        // a bouquet and only a bouquet carried, the coffin is skipped and the bouquet is placed.
        if (!CanInteract(enteredStack, t)) continue;
        // Not null: CanInteract has just found an accepting place and nothing has moved since.
        StackPresenter* place = FirstAccepting(t);
        place->AddToStack(enteredStack->RemoveFromStack(t));
        // Deliver throws on an inactive desk, but CanInteract has checked Active() for this item.
        // The loop ends right after it, because the order that the kinds were read from has now
        // changed.
        _cashDesk->Deliver(t);
        return;
    }
}

void CashDeskInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_stacks", _stacks);
    f("_cashDesk", _cashDesk);
}

void CashDeskInteractable::Configure(std::vector<StackPresenter*> stacks, CashDesk* cashDesk) {
    _stacks.assign(stacks.begin(), stacks.end());
    _cashDesk = cashDesk;
}

// --- Tombstones ---

bool CashDeskTombstoneInteractable::CanInteract(StackPresenter* enteredStack, StackableType type) const {
    if (!_cashDesk || !_cashDesk->Active() || !_stack) return false;
    if (!enteredStack->CanRemoveFromStack(type) || !_stack->CanAddToStack(type)) return false;
    // The kind must match a line exactly: an upgraded tombstone does not fill a line for a plain
    // one.
    for (StackableType t : _cashDesk->PurchaseTypes())
        if (t == type) return true;
    return false;
}

bool CashDeskTombstoneInteractable::CanInteract(StackPresenter* enteredStack) {
    return CanInteract(enteredStack, StackableType::Tombstone) ||
           CanInteract(enteredStack, StackableType::UpgradedTombstone);
}

void CashDeskTombstoneInteractable::InteractAction(StackPresenter* enteredStack) {
    StackableType type;
    // Checked again at the moment of the move, as for coffins, since the order may have changed
    // after the zone last asked. With both kinds carried and ordered, this step moves the plain
    // one and a later step can move the upgraded one.
    if (CanInteract(enteredStack, StackableType::Tombstone))
        type = StackableType::Tombstone;
    else if (CanInteract(enteredStack, StackableType::UpgradedTombstone))
        type = StackableType::UpgradedTombstone;
    else
        return;
    // The argument is evaluated first, so the item is off the character's stack before the desk's
    // stack receives it.
    _stack->AddToStack(enteredStack->RemoveFromStack(type));
    _cashDesk->Deliver(type);
}

void CashDeskTombstoneInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_stack", _stack);
    f("_cashDesk", _cashDesk);
}

void CashDeskTombstoneInteractable::Configure(StackPresenter* stack, CashDesk* cashDesk) {
    _stack = stack;
    _cashDesk = cashDesk;
}

// --- Hand-over from a customer ---

bool HumanCustomerInteractable::CanRemoveFromStack(StackPresenter* enteredStack, StackableType type) const {
    // Goods flow the other way here: out of the customer's _selfStack into the stack that entered.
    // The entering stack must have room for the kind and the customer must hold one.
    return _selfStack && enteredStack->CanAddToStack(type) && _selfStack->CanRemoveFromStack(type);
}

bool HumanCustomerInteractable::CanInteract(StackPresenter* enteredStack) {
    return CanRemoveFromStack(enteredStack, StackableType::FlowerCoffin) ||
           CanRemoveFromStack(enteredStack, StackableType::Coffin);
}

void HumanCustomerInteractable::InteractAction(StackPresenter* enteredStack) {
    // Makes the fallback below valid: once this passes, a kind that is not a flower coffin must be
    // a coffin that can be moved.
    if (!CanInteract(enteredStack)) return;
    const StackableType type = CanRemoveFromStack(enteredStack, StackableType::FlowerCoffin)
                                   ? StackableType::FlowerCoffin
                                   : StackableType::Coffin;
    enteredStack->AddToStack(_selfStack->RemoveFromStack(type));
}

void HumanCustomerInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_selfStack", _selfStack);
    f("_speedRate", _speedRate);
}

// Until a stack is set, CanRemoveFromStack returns false and the zone does nothing.
void HumanCustomerInteractable::SetSelfStack(StackPresenter* stack) { _selfStack = stack; }
