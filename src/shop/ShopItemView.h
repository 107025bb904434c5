#pragma once
// A row of a shop list over any item on sale (IShopItem): name, icon and price from the item, and
// a buy button that is only ever made usable or not - never hidden - with no check mark:
//
//   look         price text  button
//   Aviable      the price   interactable
//   Locked       the price   not interactable
//   Buyed        "Buyed"     not interactable
//
// The assistant list uses its own row (AssistantItemView), which hides the button and shows a
// check mark once bought.

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

template <class TItem> class ShopItemView : public engine::Component {
public:
    engine::Event<ShopItemView*> Clicked;

    // The item shown; it must outlive the row.
    const TItem* Data = nullptr;
    void Init(const TItem& item) { Data = &item; }

    void RenderAviable() { Render(true, false); }
    void RenderLocked() { Render(false, false); }
    void RenderBuyed() { Render(false, true); }

    void OnEnable() override {
        if ((_listening = _buyButton.Get())) _listening->onClick.Subscribe(this, &ShopItemView::OnClick);
    }
    void OnDisable() override {
        if (engine::ui::Button* b = _listening.Get()) b->onClick.Unsubscribe(this, &ShopItemView::OnClick);
        _listening.Reset();
    }
    void Reflect(engine::Fields& f) {
        f("_buyButton", _buyButton);
        f("_price", _price);
        f("_name", _name);
        f("_icon", _icon);
    }

private:
    void OnClick() { Clicked.Raise(this); }
    void Render(bool interactable, bool bought) {
        if (!Data) return;
        if (engine::ui::Text* price = _price.Get()) price->SetText(bought ? std::string("Buyed") : std::to_string(Data->Price()));
        if (engine::ui::Text* name = _name.Get()) name->SetText(Data->Name());
        if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(Data->Icon());
        if (engine::ui::Button* b = _buyButton.Get()) b->SetInteractable(interactable);
    }

    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Text> _price;
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Button> _listening;
};
