#pragma once
// From the shop queue to a cash desk. Ready at once when a desk is free as the customer starts
// queueing; otherwise when a desk becomes free while this customer heads its queue, or 2 s after a
// new desk is bought if a desk is free then.
//
// "Heads its queue": with one shop queue, the queue's head is this customer. With several, the
// condition that every queue's head is this customer could never hold (and an empty queue has no
// head to read), so a customer reacts when it heads the queue it stands in; empty queues are
// skipped, and a customer standing in no queue reacts only while every queue is empty.

#include <string>

#include "ai/Transition.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class CashDesk;
class CashDeskList;
class Customer;

class HasEmptyCashDeskTransition : public Transition {
public:
    static constexpr float kNewDeskDelay = 2.f;

    // The rule above, for the customer's current queue standing.
    bool HeadsItsQueue() const;

    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetCustomer(Customer* customer);

protected:
    void Enable() override;
    engine::Ref<Customer> _customer;

private:
    CashDeskList* Desks() const;
    void OnDeskFreed();
    void OnDeskUnlocked(CashDesk* desk, bool onLoad, const std::string& guid);
    engine::Routine CheckNewDesk();
    void Listen(bool listen);

    engine::Ref<CashDeskList> _listeningTo;
};
