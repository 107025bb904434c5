/*
 * Swaps an image between two icon names and passes on clicks of the button found on wake, from
 * enable until disable.
 */
#include "feedback/SettingView.h"

#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void SettingView::Render(bool enabled) {
    if (engine::ui::Image* image = _image.Get()) image->SetSprite(enabled ? _enableIcon : _disableIcon);
}

bool SettingView::ShowsEnabled() const {
    const engine::ui::Image* image = _image.Get();
    // Read back from the sprite itself, so without an image the answer is false.
    return image && image->sprite() == _enableIcon;
}

void SettingView::OnWake() { _button = GetComponent<engine::ui::Button>(); }

void SettingView::OnEnable() {
    // Remembers the button subscribed to, so OnDisable unsubscribes from that same one.
    _listening = _button.Get();
    if (engine::ui::Button* button = _listening.Get()) button->onClick.Subscribe(this, &SettingView::OnButtonClicked);
}

void SettingView::OnDisable() {
    if (engine::ui::Button* button = _listening.Get())
        button->onClick.Unsubscribe(this, &SettingView::OnButtonClicked);
    _listening = nullptr;
}

void SettingView::Reflect(engine::Fields& f) {
    f("_image", _image);
    f("_enableIcon", _enableIcon);
    f("_disableIcon", _disableIcon);
}
