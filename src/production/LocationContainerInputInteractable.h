#pragma once
// The zone where the player collects stored items from a location container, one per step.

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"

class LocationItemsContainer;

class LocationContainerInputInteractable : public TimerStackInteractableZone {
public:
    void Reflect(engine::Fields& f);
    void SetItemsContainer(LocationItemsContainer* container);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

private:
    engine::Ref<LocationItemsContainer> _itemsContainer;
};
