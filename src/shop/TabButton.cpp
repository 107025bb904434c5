/*
 * Turns a click on the tab's own button into a Clicked event and a shown panel. The button is
 * looked up in OnWake, which has to come before OnEnable subscribes to it, and Init supplies the
 * colours that showing and hiding the panel tint with.
 */
#include "shop/TabButton.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void TabButton::OnWake() { _selfButton = GetComponent<engine::ui::Button>(); }

void TabButton::Init(const glm::vec4& activeColor, const glm::vec4& hideColor) {
    _activeColor = activeColor;
    _hideColor = hideColor;
}

void TabButton::Tint(const glm::vec4& color) {
    if (engine::ui::Image* image = _image.Get()) image->SetColor(color);
}

void TabButton::ShowPanel() {
    if (engine::SceneObject* panel = _targetPanel.Get()) panel->SetActive(true);
    Tint(_activeColor);
}

void TabButton::HidePanel() {
    if (engine::SceneObject* panel = _targetPanel.Get()) panel->SetActive(false);
    Tint(_hideColor);
}

void TabButton::OnClick() {
    // Raised first because the list's handler hides the tab that was active. If that is this same
    // tab, the opposite order would leave its panel hidden.
    Clicked.Raise(this);
    ShowPanel();
}

void TabButton::OnEnable() {
    if ((_listening = _selfButton.Get())) _listening->onClick.Subscribe(this, &TabButton::OnClick);
}

void TabButton::OnDisable() {
    if (engine::ui::Button* b = _listening.Get()) b->onClick.Unsubscribe(this, &TabButton::OnClick);
    _listening.Reset();
}

void TabButton::Reflect(engine::Fields& f) {
    f("_targetPanel", _targetPanel);
    f("_image", _image);
    f("_activeColor", _activeColor);
    f("_hideColor", _hideColor);
}
