/*
 * Fills one row's widgets from the catalogue entry given to Init; a widget that is not set is
 * skipped, so a row may lack some of them. The shop chooses which of the three looks to render,
 * and the row itself decides nothing about price or ownership. A click goes from the button
 * through OnClick to Clicked, which passes the row along so that one handler can serve many rows.
 */
#include "shop/AssistantItemView.h"

#include <string>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/AssistantData.h"

void AssistantItemView::ShowData() {
    if (!Data) return;
    if (engine::ui::Text* name = _name.Get()) name->SetText(Data->Name());
    if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(Data->Icon());
}

void AssistantItemView::ShowPrice() {
    if (engine::ui::Text* price = _price.Get(); price && Data) price->SetText(std::to_string(Data->Price()));
}

void AssistantItemView::SetBuyButton(bool shown, bool interactable) {
    engine::ui::Button* button = _buyButton.Get();
    if (!button) return;
    button->object().SetActive(shown);
    button->SetInteractable(interactable);
}

void AssistantItemView::RenderAviable() {
    SetBuyButton(true, true);
    ShowPrice();
    ShowData();
}

void AssistantItemView::RenderLocked() {
    SetBuyButton(true, false);
    ShowPrice();
    ShowData();
}

void AssistantItemView::RenderBuyed() {
    if (engine::ui::Button* button = _buyButton.Get()) button->object().SetActive(false);
    ShowData();
    if (engine::ui::Image* check = _checkMark.Get()) check->object().SetActive(true);
}

void AssistantItemView::OnEnable() {
    // Remembers the button subscribed to, so that OnDisable unsubscribes from that same one even
    // if _buyButton refers to another by then.
    if ((_listening = _buyButton.Get())) _listening->onClick.Subscribe(this, &AssistantItemView::OnClick);
}

void AssistantItemView::OnDisable() {
    if (engine::ui::Button* button = _listening.Get()) button->onClick.Unsubscribe(this, &AssistantItemView::OnClick);
    _listening.Reset();
}

void AssistantItemView::Reflect(engine::Fields& f) {
    f("_buyButton", _buyButton);
    f("_price", _price);
    f("_name", _name);
    f("_icon", _icon);
    f("_checkMark", _checkMark);
}
