#pragma once
// Ready once the customer's order (the one it has when the transition is enabled) becomes empty.

#include "ai/Transition.h"
#include "platform/scene/Ref.h"

class Customer;
class PurchaseList;

class FinishedPurchasingTransition : public Transition {
public:
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetCustomer(Customer* customer);

protected:
    void Enable() override;
    engine::Ref<Customer> _customer;

private:
    void OnBecameEmpty();
    void StopListening();
    PurchaseList* _listening = nullptr;
};
