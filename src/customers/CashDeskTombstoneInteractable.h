#pragma once
// The desk's delivery zone for tombstones: plain ones first, then upgraded ones, each only while
// the order has a line for it and the desk's tombstone stack takes it.

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackableType.h"

class CashDesk;

class CashDeskTombstoneInteractable : public TimerStackInteractableZone {
public:
    bool CanInteract(StackPresenter* enteredStack, StackableType type) const;

    void Reflect(engine::Fields& f);
    void Configure(StackPresenter* stack, CashDesk* cashDesk);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

    engine::Ref<StackPresenter> _stack;
    engine::Ref<CashDesk> _cashDesk;
};
