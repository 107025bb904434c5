#pragma once
// Ready when a grave is free for this customer: at once when an empty grave exists on entry;
// afterwards only when a grave opens (the graves container's BecameEmpty) while this customer
// heads the graveyard queue.

#include "ai/Transition.h"
#include "platform/scene/Ref.h"

class Customer;
class Grave;
class GravesContainer;

class HasEmptyGraveTransition : public Transition {
public:
    void OnDisable() override { StopListening(); }
    void Reflect(engine::Fields& f);
    void SetCustomer(Customer* customer) { _customer = customer; }

protected:
    void Enable() override;

    engine::Ref<Customer> _customer;

private:
    GravesContainer* Graves() const;
    void OnBecameEmpty(Grave& grave);
    void StopListening();

    engine::Ref<GravesContainer> _listening;
};
