#pragma once
// One row of the assistant list: buy button, price, name, icon and a check mark for an owned one.
//
//   look        buy button               price      name, icon   check mark
//   Aviable     shown, interactable      the price  from Data    unchanged
//   Locked      shown, not interactable  the price  from Data    unchanged
//   Buyed       hidden                   unchanged  from Data    shown

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AssistantData;
namespace engine {
class Fields;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class AssistantItemView : public engine::Component {
public:
    // A click on the buy button while the row is enabled.
    engine::Event<AssistantItemView*> Clicked;

    // The catalogue entry shown; it must outlive the row (catalogues live for the whole run).
    const AssistantData* Data = nullptr;

    void Init(const AssistantData& motherItem) { Data = &motherItem; }
    void RenderAviable();
    void RenderLocked();
    void RenderBuyed();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnClick() { Clicked.Raise(this); }
    void ShowData();
    void ShowPrice();
    void SetBuyButton(bool shown, bool interactable);

    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Text> _price;
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _checkMark;
    engine::Ref<engine::ui::Button> _listening;
};
