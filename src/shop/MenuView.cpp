/*
 * Keeps the menu listed and its close button heard between enable and disable.
 */
#include "shop/MenuView.h"

#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

void MenuView::OnEnable() {
    _shown.Join(scene().context(), this);
    if ((_listening = _closeButton.Get())) _listening->onClick.Subscribe(this, &MenuView::RequestClose);
}

void MenuView::OnDisable() {
    _shown.Leave();
    // Uses the button remembered at enable, since Configure may have set another one in the
    // meantime.
    if (engine::ui::Button* b = _listening.Get()) b->onClick.Unsubscribe(this, &MenuView::RequestClose);
    _listening.Reset();
}

void MenuView::Reflect(engine::Fields& f) { f("_closeButton", _closeButton); }

void MenuView::Configure(engine::ui::Button* closeButton) { _closeButton = closeButton; }
