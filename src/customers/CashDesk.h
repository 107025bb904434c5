#pragma once
// Where a customer hands over its bodies and receives its order. A desk cycles:
//   free -> taken (Take) -> active (1 s after its customer entered the volume in front of it; the
//   order is shown) -> order complete (the customer pays and takes everything) -> free (Leave).
// Deliveries are only accepted while active. The desk keeps pointing at its last customer until the
// next Take.
//
// A desk lays one body on each coffin place. Bodies beyond its places stay with the customer (one
// stderr line names the desk): see TakeCashDeskState, which then orders for the bodies laid down.

#include <string>
#include <vector>

#include "core/LockedGameObject.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

class Customer;
class CustomerTrigger;
class MoneyZone;
class PurchaseList;
class PurchaseListView;
class Stackable;
class StackPresenter;
namespace engine {
class Fields;
}

class CashDesk : public LockedGameObject {
public:
    static constexpr float NewCustomerSetDelay = 1.f;
    // How long the pile stays switched off from the start of a payment.
    static constexpr float kMoneyZoneOffTime = 1.f;

    engine::Event<> BecameFree;

    // The customer's wait point; the desk is no longer free.
    engine::SceneObject* Take(Customer* customer);
    // Item i onto coffin place i; returns how many were placed (the rest are left to the caller).
    // The desk opens for the customer's order only once its bodies lie here.
    size_t Place(const std::vector<Stackable*>& items);
    // One delivered item of `type` off the order. InvalidOperationException while not active.
    void Deliver(StackableType type);
    // Everything on the desk (coffin places in order, then tombstones), after charging the customer.
    std::vector<Stackable*> TakeAllItems();
    void Leave();
    // The active customer's order was replaced: the display shows the new one (if shown already).
    void OrderReplaced();

    engine::SceneObject* ServePoint() const { return _servePoint.Get(); }
    engine::SceneObject* CustomerWaitPoint() const { return _customerWaitPoint.Get(); }
    // The active customer's order; none without a customer.
    ::PurchaseList* PurchaseList() const;
    // The item kinds of the order's lines, in line order (empty without an order).
    const std::vector<StackableType>& PurchaseTypes() const;
    Customer* ActiveCustomer() const { return _activeCustomer.Get(); }
    bool Active() const { return _active; }
    bool Free() const { return _free; }
    const std::vector<engine::Ref<StackPresenter>>& CoffinStacks() const { return _coffinStacks; }
    StackPresenter* TombstoneStack() const { return _tombstoneStack.Get(); }
    MoneyZone* GetMoneyZone() const { return _moneyZone.Get(); }
    void SetMoneyZone(MoneyZone* zone);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(CustomerTrigger* trigger, PurchaseListView* view, MoneyZone* moneyZone,
                   engine::SceneObject* servePoint, engine::SceneObject* waitPoint, StackPresenter* tombstoneStack,
                   std::vector<StackPresenter*> coffinStacks);

protected:
    engine::Ref<CustomerTrigger> _customerTrigger;
    engine::Ref<PurchaseListView> _purchaseListView;
    engine::Ref<MoneyZone> _moneyZone;
    engine::Ref<engine::SceneObject> _servePoint;
    engine::Ref<engine::SceneObject> _customerWaitPoint;
    engine::Ref<StackPresenter> _tombstoneStack;
    std::vector<engine::Ref<StackPresenter>> _coffinStacks;

private:
    void OnCustomerEntered(Customer* customer);
    engine::Routine SetActiveLater();
    engine::Routine MoneyZoneBackOn();

    engine::Ref<Customer> _activeCustomer;
    bool _active = false;
    bool _free = true;
    // The visit's bodies are on the coffin places: until then a delivered coffin could dress itself
    // in a bouquet before its body is there, and the body would stay loose.
    bool _bodiesLaid = false;
    bool _listening = false;
    engine::RoutineHandle _activating;
    mutable std::vector<StackableType> _purchaseTypes; // refreshed on each read, capacity kept
};
