#pragma once
// A human customer in the crematory queue. Its hand-over zone (the trigger through which a stack
// reaches the customer's HumanCustomerInteractable) is shut while it walks and opens each time it
// arrives at its slot, so nobody takes its coffins from a customer still on its way; the zone shuts
// again when the state ends. Its own collider is switched off at the end of the entry and stays
// off: the zone, not the customer's body, is what stations and characters meet from then on.

#include <vector>

#include "customers/JoinQueue.h"
#include "platform/scene/Ref.h"

class StackPresenterTrigger;
namespace engine {
class Collider;
}

class JoinCrematoryQueue : public JoinQueue {
public:
    // The hand-over zone is open.
    bool HandOverOpen() const;

    void OnWake() override;
    void Reflect(engine::Fields& f);
    void Configure(StackPresenterTrigger* stackPresenterTrigger, engine::Collider* selfCollider);

protected:
    const std::vector<engine::Ref<CustomerQueue>>& Queues() override;
    IntentionType JoinQueueIntention() const override { return IntentionType::GoToCrematory; }
    void JoinedQueue() override { SetHandOver(true); }
    void Enable() override;
    void Disable() override { SetHandOver(false); }

private:
    void SetHandOver(bool open);

    engine::Ref<StackPresenterTrigger> _stackPresenterTrigger;
    engine::Ref<engine::Collider> _selfCollider;
    std::vector<engine::Ref<CustomerQueue>> _queues; // the one crematory queue
};
