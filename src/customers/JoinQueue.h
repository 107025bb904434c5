#pragma once
// The state of a customer in a queue. On entry it switches the navigation agent on, joins the
// first candidate queue with room and walks to its slot, showing its walking intention until it
// arrives; when somebody is ahead it follows every later change of the head to walk up. With no
// room anywhere it joins nothing and stays where it is.
//
// On exit it leaves the queue - from the head with Dequeue, so the others walk up; from the middle
// silently - switches the agent off and clears the intention.

#include <vector>

#include "ai/State.h"
#include "core/IIntentionSource.h"
#include "platform/scene/Ref.h"

class AIMovement;
class Customer;
class CustomerQueue;

class JoinQueue : public State, public IIntentionSource {
public:
    // Metres off its place at which a customer that has come to a halt counts as in it.
    static constexpr float kAtTheSlot = 0.25f;

    Customer* Parent() const { return _parent.Get(); }
    AIMovement* Movement() const;
    CustomerQueue* JoinedCustomerQueue() const { return _customerQueue.Get(); }

    void OnWake() override;
    void OnEnable() final;
    void OnDisable() final;
    void Reflect(engine::Fields& f);

protected:
    // The candidate queues, in the order they are tried.
    virtual const std::vector<engine::Ref<CustomerQueue>>& Queues() = 0;
    // Shown while walking to the slot.
    virtual IntentionType JoinQueueIntention() const = 0;
    // After arrival at the slot; after entry; after exit. Empty here.
    virtual void JoinedQueue() {}
    virtual void Enable() {}
    virtual void Disable() {}

    void UpdateIntention(IntentionType type) { IntentionUpdated.Raise(type); }

    // Found on the character when empty in the data.
    engine::Ref<Customer> _parent;

private:
    void GoToSlot();
    void OnArrivedAtSlot();
    void OnFirstCustomerChanged(Customer* head);

    engine::Ref<CustomerQueue> _customerQueue;
    bool _following = false;
};
