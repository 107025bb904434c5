/*
 * Turns a level and a price into the state of the panel's widgets, and button clicks into the
 * view's own events. Enabling raises Opened, to which a presenter answers with a render call; the
 * view itself keeps no level or price. A widget that is not set is skipped.
 */
#include "shop/ModificationView.h"

#include <charconv>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

void Show(engine::Component* c, bool shown) {
    if (c) c->object().SetActive(shown);
}

} // namespace

void ModificationView::ShowLevel(int32_t level) {
    engine::ui::Text* text = _modificationLevel.Get();
    if (!text) return;
    // Twelve chars fit any int32_t, as -2147483648 takes 11. to_chars writes no terminator, so the
    // end pointer marks the length.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    _label.assign(_levelText);
    _label.push_back(' ');
    _label.append(digits, end);
    text->SetText(_label);
}

void ModificationView::RenderPrice(int32_t price, int32_t level) {
    if (engine::ui::Text* text = _price.Get()) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, price).ptr;
        text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    ShowLevel(level);
    if (engine::ui::Button* buy = _buyButton.Get()) {
        // Undoes an earlier RenderLocked. For the same reason RenderLocked has to come after
        // Render: in the other order the button would end up interactable.
        buy->SetInteractable(true);
        Show(buy, true);
    }
    Show(_freeButton.Get(), true);
    Show(_maxText.Get(), false);
}

void ModificationView::RenderLocked() {
    if (engine::ui::Button* buy = _buyButton.Get()) {
        Show(buy, true);
        buy->SetInteractable(false);
    }
    Show(_freeButton.Get(), true);
}

void ModificationView::RenderCompleted(int32_t level) {
    ShowLevel(level);
    Show(_buyButton.Get(), false);
    Show(_freeButton.Get(), false);
    Show(_maxText.Get(), true);
}

void ModificationView::OnEnable() {
    // Raised before the clicks are subscribed, so the panel is rendered for the current balance
    // before a click can raise TryBuy.
    Opened.Raise();
    if ((_listeningBuy = _buyButton.Get())) _listeningBuy->onClick.Subscribe(this, &ModificationView::RaiseTryBuy);
    if ((_listeningFree = _freeButton.Get())) _listeningFree->onClick.Subscribe(this, &ModificationView::RaiseTryFreeBuy);
}

void ModificationView::OnDisable() {
    // The buttons subscribed at enable are the ones let go, whatever Configure has set since; a
    // button configured while the view is enabled is heard from the next enable.
    if (engine::ui::Button* b = _listeningBuy.Get()) b->onClick.Unsubscribe(this, &ModificationView::RaiseTryBuy);
    if (engine::ui::Button* b = _listeningFree.Get()) b->onClick.Unsubscribe(this, &ModificationView::RaiseTryFreeBuy);
    _listeningBuy.Reset();
    _listeningFree.Reset();
}

void ModificationView::Reflect(engine::Fields& f) {
    f("_buyButton", _buyButton);
    f("_freeButton", _freeButton);
    f("_price", _price);
    f("_maxText", _maxText);
    f("_modificationLevel", _modificationLevel);
    f("_levelText", _levelText);
}

void ModificationView::Configure(const Parts& parts) {
    _buyButton = parts.buyButton;
    _freeButton = parts.freeButton;
    _price = parts.price;
    _maxText = parts.maxText;
    _modificationLevel = parts.modificationLevel;
}
