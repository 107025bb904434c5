#pragma once
// The trash box's floor zone: one step takes one item off the character's stack and throws it in.
// The order of the box's trash list, not the order of the stack, decides which kind goes first;
// within a kind the topmost item goes first.

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"

class TrashBox;

class TrashBoxInteractable : public TimerStackInteractableZone {
public:
    void Reflect(engine::Fields& f);
    void SetTrashBox(TrashBox* box);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

private:
    engine::Ref<TrashBox> _trashBox;
};
