#pragma once
// The hand-over zone on a customer: a character standing in it takes the customer's coffins, flower
// coffins first, one per step. Tombstones stay with the customer. The interaction speed upgrade
// divides the step time.

#include "core/IModificationListener.h"
#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackableType.h"

class HumanCustomerInteractable : public TimerStackInteractableZone,
                                  public Kestrum::Model::IModificationListener<float> {
public:
    float InteracionTime() const override { return _interactionTime / _speedRate; }
    bool CanRemoveFromStack(StackPresenter* enteredStack, StackableType type) const;
    void OnModificationUpdate(float value) override { _speedRate = value; }

    void Reflect(engine::Fields& f);
    void SetSelfStack(StackPresenter* stack);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

    engine::Ref<StackPresenter> _selfStack;
    float _speedRate = 1.f;
};
