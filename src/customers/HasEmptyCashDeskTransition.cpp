/*
 * Watches the cash desks for one customer and requests the transition when a desk can take it.
 * Enable judges the desks as they are and then subscribes to each desk and to the list; later
 * events count only if HeadsItsQueue agrees. Listening stops once such an event is accepted or the
 * transition is disabled.
 */
#include "customers/HasEmptyCashDeskTransition.h"

#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/ShopQueues.h"
#include "platform/data/Fields.h"

CashDeskList* HasEmptyCashDeskTransition::Desks() const {
    CharacterReferences* references = _customer ? _customer->References() : nullptr;
    return references ? references->CashDesks() : nullptr;
}

bool HasEmptyCashDeskTransition::HeadsItsQueue() const {
    Customer* self = _customer.Get();
    CharacterReferences* references = self ? self->References() : nullptr;
    ShopQueues* shop = references ? references->ShopQueues() : nullptr;
    if (!self || !shop) return false;
    bool anyWaiting = false;
    // With queues [A, B], [] and [C], A gets true and B false; a customer in none of them gets
    // false because others wait. Were all three empty, it would get true.
    for (const auto& q : shop->Queues()) {
        CustomerQueue* queue = q.Get();
        if (!queue || queue->Empty()) continue;
        if (queue->Contains(self)) return queue->Peek() == self;
        anyWaiting = true;
    }
    return !anyWaiting;
}

void HasEmptyCashDeskTransition::Enable() {
    CashDeskList* desks = Desks();
    SetNeedTransit(desks && desks->AnyFree());
    Listen(true);
}

void HasEmptyCashDeskTransition::Listen(bool listen) {
    if (listen) {
        // Drops any earlier subscription first, so enabling twice does not deliver each event
        // twice.
        Listen(false);
        CashDeskList* desks = Desks();
        if (!desks) return;
        _listeningTo = desks;
        for (CashDesk* d : desks->Data())
            if (d) d->BecameFree.Subscribe(this, &HasEmptyCashDeskTransition::OnDeskFreed);
        desks->Unlocked.Subscribe(this, &HasEmptyCashDeskTransition::OnDeskUnlocked);
        return;
    }
    // Uses the list that was subscribed to, not Desks(), since the customer's references may lead
    // elsewhere by now.
    CashDeskList* desks = _listeningTo.Get();
    if (!desks) return;
    for (CashDesk* d : desks->Data())
        if (d) d->BecameFree.Unsubscribe(this, &HasEmptyCashDeskTransition::OnDeskFreed);
    desks->Unlocked.Unsubscribe(this, &HasEmptyCashDeskTransition::OnDeskUnlocked);
    _listeningTo.Reset();
}

void HasEmptyCashDeskTransition::OnDeskFreed() {
    if (!HeadsItsQueue()) return;
    Listen(false);
    SetNeedTransit(true);
}

void HasEmptyCashDeskTransition::OnDeskUnlocked(CashDesk* /*desk*/, bool, const std::string&) {
    StartRoutine(CheckNewDesk());
}

engine::Routine HasEmptyCashDeskTransition::CheckNewDesk() {
    co_await engine::Seconds(kNewDeskDelay);
    // The desks are looked up afresh after the wait, and going through OnDeskFreed applies the
    // head-of-queue rule here too.
    if (CashDeskList* desks = Desks(); desks && desks->AnyFree()) OnDeskFreed();
}

void HasEmptyCashDeskTransition::OnDisable() {
    Listen(false);
    // Otherwise a pending new-desk check could still request the transition after it was disabled.
    StopAllRoutines();
}

void HasEmptyCashDeskTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_customer", _customer);
}

void HasEmptyCashDeskTransition::SetCustomer(Customer* customer) { _customer = customer; }
