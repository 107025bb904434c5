/*
 * Freezes the game behind a set of pages and puts it back as it was. OnTick turns a key press into
 * Back, which chooses between leaving a page, closing a shop menu, and opening or closing this
 * one; the buttons call the page and close methods directly. Open saves the time scale and
 * joystick state that Close restores, and the _open flag keeps the two running in pairs.
 */
#include "app/pause/PauseMenu.h"

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"
#include "shop/MenuJoystick.h"
#include "shop/MenuView.h"

namespace app {

// Nothing here clears the flag, so once a menu was told to quit this stays true for as long as
// that menu is in the list.
bool PauseMenu::QuitRequested() {
    for (const PauseMenu* menu : engine::WorldList<PauseMenu>::Current())
        if (menu->_quitRequested) return true;
    return false;
}

void PauseMenu::OnEnable() {
    _entry.Join(scene().context(), this);
    Listen(true);
}

// A menu disabled while open must still close, or the time scale would stay at 0 and the joystick
// off.
void PauseMenu::OnDisable() {
    Listen(false);
    if (_open) Close();
    _entry.Leave();
}

// The _listening flag keeps a repeated call from subscribing the same buttons twice. A button
// reference that finds nothing is skipped.
void PauseMenu::Listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    const auto hook = [this, on](const engine::Ref<engine::ui::Button>& ref, void (PauseMenu::*method)()) {
        engine::ui::Button* button = ref.Get();
        if (!button) return;
        if (on)
            button->onClick.Subscribe(this, method);
        else
            button->onClick.Unsubscribe(this, method);
    };
    hook(_resumeButton, &PauseMenu::Close);
    hook(_settingsButton, &PauseMenu::ShowSettings);
    hook(_controlsButton, &PauseMenu::ShowControls);
    hook(_quitButton, &PauseMenu::Quit);
    for (const auto& back : _backButtons) hook(back, &PauseMenu::ShowMain);
}

void PauseMenu::OnTick(float) {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->KeyPressedThisFrame(engine::Key::Escape) ||
        input->GamepadButtonPressedThisFrame(engine::GamepadButton::Start))
        Back();
}

void PauseMenu::Back() {
    if (_open) {
        // With no main page to go back to, the menu closes instead.
        const engine::SceneObject* main = _mainPage.Get();
        if (main && !main->activeSelf())
            ShowMain();
        else
            Close();
        return;
    }
    // The menu shown last is the one on top.
    if (const auto& shown = MenuView::Shown(); !shown.empty()) {
        shown.back()->RequestClose();
        return;
    }
    Open();
}

// The same pass shows the page asked for and hides the others; a null page hides them all.
void PauseMenu::ShowPage(engine::SceneObject* page) {
    for (const auto& p : {_mainPage, _settingsPage, _controlsPage})
        if (engine::SceneObject* o = p.Get()) o->SetActive(o == page);
}

void PauseMenu::Open() {
    // A second Open would save the 0 set by the first as the scale to restore, and Close would
    // then leave the game frozen.
    if (_open) return;
    _open = true;
    if (engine::Clock* clock = engine::Clock::Current()) {
        _timeScale = clock->timeScale();
        clock->SetTimeScale(0.f);
    }
    JoystickInput* joystick = _joystickInput.Get();
    _joystickWasOn = joystick && joystick->enabled();
    if (_joystickWasOn) SetMenuJoystick(joystick, _joystickCanvas.Get(), false);
    if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(true);
    ShowMain();
}

void PauseMenu::Close() {
    if (!_open) return;
    _open = false;
    if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(false);
    if (engine::Clock* clock = engine::Clock::Current()) clock->SetTimeScale(_timeScale);
    if (_joystickWasOn) SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), true);
}

// Only the references are listed; the open flag and the saved time scale and joystick state are
// not, and start from their defaults in the header.
void PauseMenu::Reflect(engine::Fields& f) {
    f("_panel", _panel);
    f("_mainPage", _mainPage);
    f("_settingsPage", _settingsPage);
    f("_controlsPage", _controlsPage);
    f("_resumeButton", _resumeButton);
    f("_settingsButton", _settingsButton);
    f("_controlsButton", _controlsButton);
    f("_quitButton", _quitButton);
    f("_backButtons", _backButtons);
    f("_joystickInput", _joystickInput);
    f("_joystickCanvas", _joystickCanvas);
}

} // namespace app
