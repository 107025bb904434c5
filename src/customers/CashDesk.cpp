#include "customers/CashDesk.h"

#include <cstdio>

#include "customers/Customer.h"
#include "customers/CustomerTrigger.h"
#include "customers/PurchaseList.h"
#include "customers/PurchaseListView.h"
#include "money/MoneyZone.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

void CashDesk::OnWake() { _purchaseTypes.reserve(8); }

void CashDesk::OnEnable() {
    // Without a trigger _listening stays false, so a later enable tries again; a repeated enable
    // does not subscribe twice.
    if (_customerTrigger && !_listening) {
        _customerTrigger->Enter.Subscribe(this, &CashDesk::OnCustomerEntered);
        _listening = true;
    }
}

void CashDesk::OnDisable() {
    if (_listening && _customerTrigger) _customerTrigger->Enter.Unsubscribe(this, &CashDesk::OnCustomerEntered);
    _listening = false;
}

engine::SceneObject* CashDesk::Take(Customer* customer) {
    _activeCustomer = customer;
    _free = false;
    _bodiesLaid = false;
    return _customerWaitPoint.Get();
}

void CashDesk::OnCustomerEntered(Customer* customer) {
    // A freed desk still points at its last customer; that customer walking back through the
    // volume on its way out must not open the desk again for an order that is already settled.
    if (!customer || customer != _activeCustomer.Get() || _free) return;
    // Stepping out and back in while the desk gets ready (the crowd jostles at the wait point)
    // keeps the first entry's second: it does not start the count again.
    if (IsRunning(_activating)) return;
    _activating = StartRoutine(SetActiveLater());
}

engine::Routine CashDesk::SetActiveLater() {
    co_await engine::Seconds(NewCustomerSetDelay);
    // Stepping into the volume is not standing at the desk: the crowd may hold the customer back for
    // a while, and whatever reached the places before its bodies would leave them loose.
    if (!_bodiesLaid) co_await engine::Until([this] { return _bodiesLaid; });
    _active = true;
    if (_purchaseListView)
        if (::PurchaseList* list = PurchaseList()) _purchaseListView->Init(list);
}

::PurchaseList* CashDesk::PurchaseList() const {
    Customer* c = _activeCustomer.Get();
    return c ? c->PurchaseList() : nullptr;
}

const std::vector<StackableType>& CashDesk::PurchaseTypes() const {
    // The returned reference points at one shared buffer that the next call refills. A loop over
    // it must not call PurchaseTypes() again before it ends.
    _purchaseTypes.clear();
    if (const ::PurchaseList* list = PurchaseList())
        for (const auto& line : list->Items()) _purchaseTypes.push_back(line.first);
    return _purchaseTypes;
}

size_t CashDesk::Place(const std::vector<Stackable*>& items) {
    size_t placed = 0;
    for (size_t i = 0; i < items.size() && i < _coffinStacks.size(); ++i) {
        StackPresenter* place = _coffinStacks[i].Get();
        if (!place || !items[i] || !place->CanAddToStack(items[i]->Type())) break;
        place->AddToStack(items[i]);
        ++placed;
    }
    _bodiesLaid = true;
    if (placed < items.size())
        std::fprintf(stderr, "%s: %zu coffin places took %zu of %zu bodies; the rest stay with the customer\n",
                     Describe().c_str(), _coffinStacks.size(), placed, items.size());
    return placed;
}

void CashDesk::Deliver(StackableType type) {
    if (!_active) throw engine::InvalidOperationException();
    ::PurchaseList* list = PurchaseList();
    // Both checks come before Remove, so a rejected delivery leaves the order as it was.
    if (!list) throw engine::InvalidOperationException();
    list->Remove(type);
    if (_purchaseListView) _purchaseListView->UpdateView();
}

std::vector<Stackable*> CashDesk::TakeAllItems() {
    std::vector<Stackable*> items;
    for (const auto& place : _coffinStacks)
        if (place)
            for (Stackable* s : place->RemoveAll()) items.push_back(s);
    if (_tombstoneStack)
        for (Stackable* s : _tombstoneStack->RemoveAll()) items.push_back(s);
    if (Customer* customer = _activeCustomer.Get()) {
        const ::PurchaseList* list = customer->PurchaseList();
        // A customer without an order is charged 0. The pile may be null here and is passed on as
        // it is.
        customer->Pay(_moneyZone.Get(), list ? list->TotalPrice() : 0);
    }
    if (MoneyZone* zone = _moneyZone.Get()) {
        // Switched off only after Pay has been given the pile.
        zone->SetActive(false);
        StartRoutine(MoneyZoneBackOn());
    }
    return items;
}

engine::Routine CashDesk::MoneyZoneBackOn() {
    co_await engine::Seconds(kMoneyZoneOffTime);
    // Looked up again because SetMoneyZone may have changed the pile during the wait.
    if (MoneyZone* zone = _moneyZone.Get()) zone->SetActive(true);
}

void CashDesk::OrderReplaced() {
    // Before activation there is nothing to refresh: SetActiveLater shows the order current at
    // that moment.
    if (_active && _purchaseListView) _purchaseListView->Init(PurchaseList());
}

void CashDesk::Leave() {
    _active = false;
    _free = true;
    // A count still under way belongs to the visit that ends here.
    StopRoutine(_activating);
    // The display lets go of the order: the customer and its order go soon.
    if (_purchaseListView) _purchaseListView->Init(nullptr);
    // Raised last, with the state already reset: a listener may call Take at once, and a write
    // after this point would spoil the new visit.
    BecameFree.Raise();
}

void CashDesk::Reflect(engine::Fields& f) {
    f("_customerTrigger", _customerTrigger);
    f("_purchaseListView", _purchaseListView);
    f("_moneyZone", _moneyZone);
    f("_servePoint", _servePoint);
    f("_customerWaitPoint", _customerWaitPoint);
    f("_tombstoneStack", _tombstoneStack);
    f("_coffinStacks", _coffinStacks);
}

void CashDesk::Configure(CustomerTrigger* trigger, PurchaseListView* view, MoneyZone* moneyZone,
                         engine::SceneObject* servePoint, engine::SceneObject* waitPoint,
                         StackPresenter* tombstoneStack, std::vector<StackPresenter*> coffinStacks) {
    _customerTrigger = trigger;
    _purchaseListView = view;
    _moneyZone = moneyZone;
    _servePoint = servePoint;
    _customerWaitPoint = waitPoint;
    _tombstoneStack = tombstoneStack;
    // The order of the places matters: Place matches body i to place i, and TakeAllItems collects
    // in the same order.
    _coffinStacks.assign(coffinStacks.begin(), coffinStacks.end());
}

void CashDesk::SetMoneyZone(MoneyZone* zone) { _moneyZone = zone; }
