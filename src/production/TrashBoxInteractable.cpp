/*
 * Passes items from the entered stack to the trash box, one for each InteractAction. CanInteract
 * and InteractAction both choose through FirstTrashKind, so the kind taken off is one from the
 * box's own list, as TrashBox::Add demands.
 */
#include "production/TrashBoxInteractable.h"

#include <optional>

#include "platform/data/Fields.h"
#include "production/TrashBox.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackableTypes.h"

namespace {
std::optional<StackableType> FirstTrashKind(const TrashBox& box, const StackPresenter& stack) {
    if (!box.TrashTypes()) return std::nullopt;
    // With a list of Wood, then DeadBody, and a stack that can give only DeadBody, Wood is passed
    // over and DeadBody returned.
    for (StackableType type : box.TrashTypes()->Value())
        if (stack.CanRemoveFromStack(type)) return type;
    return std::nullopt;
}
} // namespace

void TrashBoxInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_trashBox", _trashBox);
}

bool TrashBoxInteractable::CanInteract(StackPresenter* enteredStack) {
    // The box is tested first because the last term dereferences it.
    return _trashBox && enteredStack->Count() > 0 && FirstTrashKind(*_trashBox, *enteredStack).has_value();
}

void TrashBoxInteractable::InteractAction(StackPresenter* enteredStack) {
    if (!CanInteract(enteredStack)) return; // see TimerStackableProducer::InteractAction
    const std::optional<StackableType> kind = FirstTrashKind(*_trashBox, *enteredStack);
    if (!kind) return;
    _trashBox->Add(enteredStack->RemoveFromStack(*kind));
}

void TrashBoxInteractable::SetTrashBox(TrashBox* box) {
    _trashBox = box;
}
