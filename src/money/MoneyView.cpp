/*
 * Keeps a text in step with the wallet by redrawing on BalanceChanged while enabled, with one
 * extra draw at start.
 */
#include "money/MoneyView.h"

#include <string>

#include "money/MoneyHolder.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

void MoneyView::Configure(MoneyHolder* playerMoney, engine::ui::Text* text) {
    _playerMoney = playerMoney;
    _text = text;
}

void MoneyView::OnEnable() {
    if (MoneyHolder* holder = _playerMoney.Get()) {
        holder->BalanceChanged.Subscribe(this, &MoneyView::Render);
        // Set only after a real subscription, so OnDisable doesn't try to undo one that was never
        // made.
        _listening = true;
    }
}

void MoneyView::OnDisable() {
    // The wallet may already be gone when the level unloads.
    if (_listening)
        if (MoneyHolder* holder = _playerMoney.Get()) holder->BalanceChanged.Unsubscribe(this, &MoneyView::Render);
    _listening = false;
}

void MoneyView::OnStart() {
    // The event reports changes only, so the opening balance has to be drawn here.
    if (MoneyHolder* holder = _playerMoney.Get()) Render(holder->Value());
}

void MoneyView::Render(int32_t balance) {
    if (engine::ui::Text* text = _text.Get()) text->SetText(std::to_string(balance));
}

void MoneyView::Reflect(engine::Fields& f) {
    f("_playerMoney", _playerMoney);
    f("_text", _text);
}
