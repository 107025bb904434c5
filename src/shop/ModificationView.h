#pragma once
// The panel of one upgrade in the shop menu: the next level's price on the buy button, the level
// reached ("Lvl 0" with the default word), and a max badge in place of the button once the last
// level is bought. The value a level gives is not shown.
//
//   look              buy button               free button   price   max badge
//   Render            shown, interactable      shown         next    hidden
//   RenderLocked      shown, not interactable  shown         as is   as is
//   RenderCompleted   hidden                   hidden        as is   shown
//
// Opened is raised each time the panel is enabled (the menu or its tab shown), so that its
// presenter renders it afresh.

#include <cstdint>
#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shop/ModificationData.h"

namespace engine {
class Fields;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class ModificationView : public engine::Component {
public:
    engine::Event<> TryBuy;
    engine::Event<> TryFreeBuy;
    engine::Event<> Opened;

    // Only the price of the record is shown, so one view serves every value type.
    template <class T> void Render(const Kestrum::Model::ModificationData<T>& modificationData, int32_t level) {
        RenderPrice(modificationData.Price(), level);
    }
    void RenderLocked();
    void RenderCompleted(int32_t level);

    engine::ui::Button* BuyButton() const { return _buyButton.Get(); }
    // The next level's price as shown (kept up to date while the menu is hidden too).
    engine::ui::Text* PriceText() const { return _price.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        engine::ui::Button* buyButton = nullptr;
        engine::ui::Button* freeButton = nullptr;
        engine::ui::Text* price = nullptr;
        engine::ui::Text* maxText = nullptr;
        engine::ui::Text* modificationLevel = nullptr;
    };
    void Configure(const Parts& parts);

private:
    void RenderPrice(int32_t price, int32_t level);
    void ShowLevel(int32_t level);
    void RaiseTryBuy() { TryBuy.Raise(); }
    void RaiseTryFreeBuy() { TryFreeBuy.Raise(); }

    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Button> _freeButton;
    engine::Ref<engine::ui::Text> _price;
    engine::Ref<engine::ui::Text> _maxText;
    engine::Ref<engine::ui::Text> _modificationLevel;
    std::string _levelText = "Lvl";
    std::string _label; // reused: a re-render allocates nothing once warm

    engine::Ref<engine::ui::Button> _listeningBuy;
    engine::Ref<engine::ui::Button> _listeningFree;
};
