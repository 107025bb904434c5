#pragma once
// The cashier. It reserves a random free desk where a customer waits, fetches the order's products
// from the conveyors that make them (one trip to each take point, until its stack is full), serves
// the desk until its stack holds none of the order's kinds any more, and releases the desk. A desk
// whose order was served meanwhile (by the player) is released at once; the items stay in the
// stack for the next desk. Every pass ends with a frame's wait, a served desk's too: a desk
// whose order was served meanwhile is released at once and could be taken again at once, and a
// pass that never waited would hold the frame for ever.

#include <vector>

#include "assistants/AssistantJobState.h"
#include "stacks/StackableType.h"

class CashDesk;

class TakeItemsFromConveyorsState : public AssistantJobState {
public:
    static constexpr float kNoDeskWait = 1.f; // seconds between looks for a desk

    CashDesk* ServingDesk() const { return _servingDesk.Get(); }

protected:
    engine::Routine Process() override;
    void Left() override { ReleaseDesk(); }

private:
    // A uniformly drawn desk that is free (nobody holds it) and active; none when there is none.
    CashDesk* PickDesk() const;
    bool HoldsAnyOf(const std::vector<StackableType>& types) const;
    void ReleaseDesk();

    engine::Ref<CashDesk> _servingDesk;
    // The order's kinds when the desk was taken; room kept between desks.
    std::vector<StackableType> _types;
};
