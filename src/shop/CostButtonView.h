#pragma once
// A buy button with its price: interactable exactly while the balance covers the cost.

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class CostButtonView : public engine::Component {
public:
    // A click while the view is enabled.
    engine::Event<> Clicked;

    void Init(int32_t cost, int32_t balance);
    // Price text = the cost; interactable when balance >= cost.
    void DisplayForBalance(int32_t balance);
    int32_t Cost() const { return _cost; }
    engine::ui::Button* BuyButton() const { return _buyButton.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::ui::Button* buyButton, engine::ui::Text* price);

private:
    void OnClick() { Clicked.Raise(); }

    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Text> _price;
    int32_t _cost = 0;
    engine::Ref<engine::ui::Button> _listening;
};
