#pragma once
// A conveyor's input zone: each step moves one accepted item from the character's stack onto the
// conveyor's input stack. The kind chosen is that of the lowest accepted item of the character's
// stack (what it has carried longest), and of that kind the topmost item moves.

#include <optional>

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackableType.h"

class StackableTypes;

class ConveyorInputInteractable : public TimerStackInteractableZone {
public:
    void Reflect(engine::Fields& f);
    void Configure(StackableTypes* inputTypes, StackPresenter* conveyorStack);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    // Carrying anything it cannot put down here (a kind the conveyor does not take, or a full input).
    bool Refuses(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

private:
    std::optional<StackableType> Candidate(const StackPresenter& stack) const;

    StackableTypes* _inputTypes = nullptr;
    engine::Ref<StackPresenter> _conveyorStack;
};
