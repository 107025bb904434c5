#pragma once
// A conveyor's output zone: each step hands the character one product, of the kind of the output
// stack's bottom item, topmost of that kind first.

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"

class ConveyorOutputInteractable : public TimerStackInteractableZone {
public:
    StackPresenter* ConveyorEndStack() const { return _conveyorEndStack.Get(); }

    void Reflect(engine::Fields& f);
    void SetConveyorEndStack(StackPresenter* stack);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    // Products are waiting, but the stack cannot take them.
    bool Refuses(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

private:
    engine::Ref<StackPresenter> _conveyorEndStack;
};
