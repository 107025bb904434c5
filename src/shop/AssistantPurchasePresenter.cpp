/*
 * Runs the purchase spot: it picks an entry the inventory lacks, has the view show it, and turns
 * the view's button events into purchases. The cost button comes in through Buy, which takes the
 * money and then calls Add; the free button goes to Add directly. Add records the purchase and
 * moves on to the next offer. _purchasableAssistant and _offeredFree hold the current offer, and
 * Refresh brings the panel in line with them whenever the balance or the offer changes. OnEnable
 * has to come before OnStart, which needs the loaded inventory.
 */
#include "shop/AssistantPurchasePresenter.h"

#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/AssistantShopData.h"

// Defined here because the unique_ptr member needs the complete AssistantInventory to destroy it,
// and the header only declares that class.
AssistantPurchasePresenter::AssistantPurchasePresenter() = default;
AssistantPurchasePresenter::~AssistantPurchasePresenter() = default;

int32_t AssistantPurchasePresenter::Balance() const {
    const MoneyHolder* holder = _moneyHolder.Get();
    return holder ? holder->Value() : 0;
}

void AssistantPurchasePresenter::OnEnable() {
    // Each enable builds a new inventory and loads it, so the offer is checked against the saved
    // record and not against a list kept from an earlier enable.
    _inventory = std::make_unique<AssistantInventory>(_assistants);
    _inventory->Load();
    if ((_listeningView = _purchaseView.Get())) {
        _listeningView->OnTryBuy.Subscribe(this, &AssistantPurchasePresenter::Buy);
        _listeningView->OnFreeBuy.Subscribe(this, &AssistantPurchasePresenter::Add);
    }
    if ((_listeningHolder = _moneyHolder.Get()))
        _listeningHolder->BalanceChanged.Subscribe(this, &AssistantPurchasePresenter::OnBalanceChanged);
    if ((_listeningTrigger = _trigger.Get())) {
        _listeningTrigger->Enter.Subscribe(this, &AssistantPurchasePresenter::OnEnter);
        _listeningTrigger->Exit.Subscribe(this, &AssistantPurchasePresenter::OnExit);
    }
}

void AssistantPurchasePresenter::OnDisable() {
    if (AssistantPurchaseView* view = _listeningView.Get()) {
        view->OnTryBuy.Unsubscribe(this, &AssistantPurchasePresenter::Buy);
        view->OnFreeBuy.Unsubscribe(this, &AssistantPurchasePresenter::Add);
    }
    if (MoneyHolder* holder = _listeningHolder.Get())
        holder->BalanceChanged.Unsubscribe(this, &AssistantPurchasePresenter::OnBalanceChanged);
    if (MoneyHolderTrigger* trigger = _listeningTrigger.Get()) {
        trigger->Enter.Unsubscribe(this, &AssistantPurchasePresenter::OnEnter);
        trigger->Exit.Unsubscribe(this, &AssistantPurchasePresenter::OnExit);
    }
    _listeningView.Reset();
    _listeningHolder.Reset();
    _listeningTrigger.Reset();
}

void AssistantPurchasePresenter::OnStart() {
    _purchasableAssistant = nullptr;
    _offeredFree = false;
    // Looks for an unowned entry priced 0 anywhere in the catalogue, ahead of cheaper positions.
    // With prices 50, 0, 0 and nothing owned, the second entry is offered first on the free
    // button; after that ChooseNext offers the 50 one, then the third through the cost button.
    if (_assistants && _inventory)
        for (const AssistantData& entry : _assistants->Data())
            if (!_inventory->Contains(entry) && entry.Price() == 0) {
                _purchasableAssistant = &entry;
                _offeredFree = true;
                if (AssistantPurchaseView* view = _purchaseView.Get()) {
                    view->DisplayFreeAssistant();
                    view->ShowIcon(entry.Icon());
                }
                break;
            }
    if (!_purchasableAssistant) ChooseNext();
    Refresh();
}

void AssistantPurchasePresenter::ChooseNext() {
    _purchasableAssistant = nullptr;
    _offeredFree = false;
    if (!_assistants || !_inventory) return;
    for (const AssistantData& entry : _assistants->Data())
        if (!_inventory->Contains(entry)) {
            // Points into the catalogue's own vector, so the offer stays valid only while that
            // vector is not replaced.
            _purchasableAssistant = &entry;
            break;
        }
    if (!_purchasableAssistant) return;
    if (AssistantPurchaseView* view = _purchaseView.Get()) {
        // The price has to reach the cost button here, since Refresh later passes on the balance
        // alone.
        view->Init(_purchasableAssistant->Price(), Balance());
        view->DisplayPaidAssistant();
        view->ShowIcon(_purchasableAssistant->Icon());
    }
}

void AssistantPurchasePresenter::Refresh() {
    AssistantPurchaseView* view = _purchaseView.Get();
    if (!_purchasableAssistant) {
        // Nothing left to offer: both objects are switched off, and no code in this class switches
        // them on again.
        if (MoneyHolderTrigger* trigger = _trigger.Get()) trigger->object().SetActive(false);
        if (view) view->object().SetActive(false);
        return;
    }
    // Skipped for an offer on the free button, because UpdatePaidAssistant would show the cost and
    // reward buttons beside it.
    if (!_offeredFree && view) view->UpdatePaidAssistant(Balance(), true);
}

void AssistantPurchasePresenter::OnEnter(MoneyHolder* /*holder*/) {
    ShowRewardPlacement.Raise(_placement);
    if (AssistantPurchaseView* view = _purchaseView.Get()) view->Enable();
    Refresh();
}

void AssistantPurchasePresenter::OnExit(MoneyHolder* /*holder*/) {
    if (AssistantPurchaseView* view = _purchaseView.Get()) view->Disable();
}

void AssistantPurchasePresenter::Buy() {
    if (!_purchasableAssistant) return;
    const int32_t price = _purchasableAssistant->Price();
    // A price of 0 needs no money holder. With a price of 50, a balance of 49 stops here and 50
    // goes through, leaving the offer unchanged in the first case.
    if (price > 0) {
        MoneyHolder* holder = _moneyHolder.Get();
        if (!holder || holder->Value() < price) return;
        holder->SpendMoney(price);
    }
    Add();
}

void AssistantPurchasePresenter::Add() {
    if (!_purchasableAssistant || !_inventory) return;
    // The reference keeps naming the bought entry after ChooseNext has moved the pointer on. The
    // inventory must gain the entry before ChooseNext runs, or the same assistant would be offered
    // again.
    const AssistantData& bought = *_purchasableAssistant;
    _inventory->Add(bought);
    _inventory->Save();
    Purchased.Raise(bought);
    ChooseNext();
    Refresh();
}

void AssistantPurchasePresenter::Reflect(engine::Fields& f) {
    f("_placement", _placement);
    f("_assistants", _assistants);
    f("_trigger", _trigger);
    f("_moneyHolder", _moneyHolder);
    f("_purchaseView", _purchaseView);
}

void AssistantPurchasePresenter::Configure(const Parts& parts) {
    _assistants = parts.assistants;
    _trigger = parts.trigger;
    _moneyHolder = parts.moneyHolder;
    _purchaseView = parts.purchaseView;
}
