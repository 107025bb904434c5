#pragma once
// The desk's delivery zone for coffins and bouquets. Each step moves one item of the first order
// line (line order) that the character carries and some coffin place accepts, onto the first such
// place, and counts it off the order. A place accepts a kind it can take and does not hold yet;
// nothing but tombstones goes onto a place that already holds a flower coffin. The places' mergers
// then turn body + coffin into a coffin, and coffin + bouquet into a flower coffin.

#include <vector>

#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackableType.h"

class CashDesk;

class CashDeskInteractable : public TimerStackInteractableZone {
public:
    // Some coffin place accepts `type` (see above).
    static bool Accepts(const StackPresenter& place, StackableType type);

    bool CanInteract(StackPresenter* enteredStack, StackableType type) const;

    void Reflect(engine::Fields& f);
    void Configure(std::vector<StackPresenter*> stacks, CashDesk* cashDesk);

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

    std::vector<engine::Ref<StackPresenter>> _stacks;
    engine::Ref<CashDesk> _cashDesk;

private:
    StackPresenter* FirstAccepting(StackableType type) const;
};
