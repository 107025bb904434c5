/*
 * Moves one item per step from a location's container to the character's stack, when the container
 * can give one up and the stack accepts its type.
 */
#include "production/LocationContainerInputInteractable.h"

#include "platform/data/Fields.h"
#include "production/LocationItemsContainer.h"
#include "stacks/StackPresenter.h"

void LocationContainerInputInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_itemsContainer", _itemsContainer);
}

bool LocationContainerInputInteractable::CanInteract(StackPresenter* enteredStack) {
    if (!_itemsContainer || !_itemsContainer->CanRemoveItem()) return false;
    // Only the type is asked for here; RemoveItem is called once the stack is known to accept it,
    // so a refused item stays in the container.
    const std::optional<StackableType> next = _itemsContainer->NextItemType();
    return next && enteredStack->CanAddToStack(*next);
}

void LocationContainerInputInteractable::InteractAction(StackPresenter* enteredStack) {
    if (!CanInteract(enteredStack)) return; // see TimerStackableProducer::InteractAction
    enteredStack->AddToStack(_itemsContainer->RemoveItem());
}

void LocationContainerInputInteractable::SetItemsContainer(LocationItemsContainer* container) {
    _itemsContainer = container;
}
