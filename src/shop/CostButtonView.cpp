/*
 * Keeps a cost and shows it on a button that can be pressed only when the last balance passed in
 * covers it. The view does not watch the balance itself, so its owner must call DisplayForBalance
 * after each change.
 */
#include "shop/CostButtonView.h"

#include <string>

#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void CostButtonView::Init(int32_t cost, int32_t balance) {
    // Stored first, because DisplayForBalance compares against _cost: at cost 50, a balance of 50
    // enables the button and 49 disables it.
    _cost = cost;
    DisplayForBalance(balance);
}

void CostButtonView::DisplayForBalance(int32_t balance) {
    if (engine::ui::Text* price = _price.Get()) price->SetText(std::to_string(_cost));
    if (engine::ui::Button* button = _buyButton.Get()) button->SetInteractable(balance >= _cost);
}

void CostButtonView::OnEnable() {
    if ((_listening = _buyButton.Get())) _listening->onClick.Subscribe(this, &CostButtonView::OnClick);
}

void CostButtonView::OnDisable() {
    if (engine::ui::Button* button = _listening.Get()) button->onClick.Unsubscribe(this, &CostButtonView::OnClick);
    _listening.Reset();
}

void CostButtonView::Reflect(engine::Fields& f) {
    f("_buyButton", _buyButton);
    f("_price", _price);
    f("_cost", _cost);
}

void CostButtonView::Configure(engine::ui::Button* buyButton, engine::ui::Text* price) {
    _buyButton = buyButton;
    _price = price;
}
