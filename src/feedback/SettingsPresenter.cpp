/*
 * Opens and closes a panel by switching scene objects and the joystick together; the panel's own
 * active flag is the record of whether it is open. Enabling subscribes OpenPanel to the open
 * buttons and ClosePanel to the panel's close event. OpenPanel notes the joystick's state, and
 * ClosePanel reads it back.
 */
#include "feedback/SettingsPresenter.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"
#include "shop/MenuJoystick.h"
#include "shop/MenuView.h"

void SettingsPresenter::OpenPanel() {
    // Opening twice would note the joystick as off, since the first call switched it off, and
    // closing would then not give it back.
    if (PanelOpen()) return;
    const JoystickInput* input = _joystickInput.Get();
    // Must be read before SetMenuJoystick below. With no input it counts as on, so closing still
    // calls SetMenuJoystick for the canvas.
    _joystickWasOn = !input || input->enabled();
    if (MenuView* panel = _settings.Get()) panel->object().SetActive(true);
    for (const auto& o : _disabledUIObjects)
        if (engine::SceneObject* hidden = o.Get()) hidden->SetActive(false);
    SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), false);
}

void SettingsPresenter::ClosePanel() {
    if (MenuView* panel = _settings.Get()) panel->object().SetActive(false);
    for (const auto& o : _disabledUIObjects)
        if (engine::SceneObject* shown = o.Get()) shown->SetActive(true);
    if (_joystickWasOn) SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), true);
}

bool SettingsPresenter::PanelOpen() const {
    const MenuView* panel = _settings.Get();
    return panel && panel->object().activeSelf();
}

void SettingsPresenter::OnEnable() {
    // Copies the buttons subscribed to, so OnDisable unsubscribes from these even if the fields
    // change in between.
    _listeningOpen.clear();
    _listeningOpen.push_back(_settingsButton);
    _listeningOpen.insert(_listeningOpen.end(), _otherOpenButtons.begin(), _otherOpenButtons.end());
    _listeningClose = _settings.Get();
    for (const auto& b : _listeningOpen)
        if (engine::ui::Button* open = b.Get()) open->onClick.Subscribe(this, &SettingsPresenter::OpenPanel);
    if (MenuView* panel = _listeningClose.Get())
        panel->CloseButtonClicked.Subscribe(this, &SettingsPresenter::ClosePanel);
}

void SettingsPresenter::OnDisable() {
    for (const auto& b : _listeningOpen)
        if (engine::ui::Button* open = b.Get()) open->onClick.Unsubscribe(this, &SettingsPresenter::OpenPanel);
    if (MenuView* panel = _listeningClose.Get())
        panel->CloseButtonClicked.Unsubscribe(this, &SettingsPresenter::ClosePanel);
    _listeningOpen.clear();
    _listeningClose = nullptr;
}

void SettingsPresenter::Reflect(engine::Fields& f) {
    f("_settings", _settings);
    f("_settingsButton", _settingsButton);
    f("_joystickInput", _joystickInput);
    f("_joystickCanvas", _joystickCanvas);
    f("_disabledUIObjects", _disabledUIObjects);
    f("_otherOpenButtons", _otherOpenButtons);
}
