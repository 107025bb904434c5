/*
 * Builds the shop list from the catalogue and sells from it. OnEnable loads the inventory, makes
 * the rows and renders them; a row's click arrives in OnRowClicked, which pays, records and saves
 * before announcing the purchase. Render derives every row's look from the inventory and the
 * current balance, so no look is stored and it can be called at any time.
 */
#include "shop/AssistantShop.h"

#include "money/MoneyHolder.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantItemView.h"
#include "shop/AssistantShopData.h"

// Kept in this file because destroying the unique_ptr needs the complete AssistantInventory.
AssistantShop::AssistantShop() = default;
AssistantShop::~AssistantShop() = default;

int32_t AssistantShop::Balance() const {
    const MoneyHolder* holder = _moneyHolder.Get();
    return holder ? holder->Value() : 0;
}

void AssistantShop::OnEnable() {
    _inventory = std::make_unique<AssistantInventory>(_assistants);
    _inventory->Load();
    if ((_listening = _moneyHolder.Get())) _listening->BalanceChanged.Subscribe(this, &AssistantShop::OnBalanceChanged);
    if (_assistants && _viewTemplate)
        for (const AssistantData& entry : _assistants->Data()) {
            AssistantItemView* row = engine::Instantiate(_viewTemplate, _container.Get());
            row->Init(entry);
            row->Clicked.Subscribe(this, &AssistantShop::OnRowClicked);
            _views.emplace_back(row);
        }
    Render();
}

void AssistantShop::OnDisable() {
    if (MoneyHolder* holder = _listening.Get()) holder->BalanceChanged.Unsubscribe(this, &AssistantShop::OnBalanceChanged);
    _listening.Reset();
    for (const auto& v : _views)
        if (AssistantItemView* row = v.Get()) {
            row->Clicked.Unsubscribe(this, &AssistantShop::OnRowClicked);
            engine::Destroy(&row->object());
        }
    _views.clear();
}

void AssistantShop::Render() {
    const int32_t balance = Balance();
    for (const auto& v : _views) {
        AssistantItemView* row = v.Get();
        if (!row || !row->Data) continue;
        // Ownership is tested first, so an owned entry keeps its look however low the balance
        // falls. For an unowned one at price 50, a balance of 49 locks the row and 50 makes it
        // available.
        if (_inventory && _inventory->Contains(*row->Data))
            row->RenderBuyed();
        else if (balance < row->Data->Price())
            row->RenderLocked();
        else
            row->RenderAviable();
    }
}

void AssistantShop::OnRowClicked(AssistantItemView* row) {
    if (!row || !row->Data || !_inventory) return;
    const AssistantData& entry = *row->Data;
    const int32_t price = entry.Price();
    // An owned row has no button; a click arriving anyway must not charge twice.
    if (_inventory->Contains(entry) || Balance() < price) return;
    // Without a holder Balance gives 0, so an entry with a positive price has already been turned
    // away above.
    if (price > 0)
        if (MoneyHolder* holder = _moneyHolder.Get()) holder->SpendMoney(price);
    _inventory->Add(entry);
    _inventory->Save();
    Unlocked.Raise(entry);
    // Needed even though balance changes render too: a free purchase spends nothing, and the row
    // must still turn to its owned look.
    Render();
}

void AssistantShop::Reflect(engine::Fields& f) {
    f("_assistants", _assistants);
    f("_viewTemplate", _viewTemplate);
    f("_container", _container);
    f("_moneyHolder", _moneyHolder);
}

void AssistantShop::Configure(const Parts& parts) {
    _assistants = parts.assistants;
    _viewTemplate = parts.viewTemplate;
    _container = parts.container;
    _moneyHolder = parts.moneyHolder;
}
