#pragma once
// Opens and closes the settings panel, a menu (MenuView) like the shop's: the HUD's settings button
// shows the panel, hides the HUD objects listed in _disabledUIObjects and switches the joystick off
// (input, drawn stick and its canvas), so dragging over the panel walks nobody; the menu's close
// (its button, or Escape on the menu on top) undoes all three, giving the joystick back only if it
// was on when the panel opened (opened from the pause menu, it stays off under it). Other buttons
// that open the panel (one on the pause menu's settings page) are listed in _otherOpenButtons.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;
class MenuView;

namespace engine {
class Fields;
class SceneObject;
namespace ui {
class Button;
class Canvas;
} // namespace ui
} // namespace engine

class SettingsPresenter : public engine::Component {
public:
    void OpenPanel();
    void ClosePanel();
    bool PanelOpen() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    engine::Ref<MenuView> _settings;                 // the panel
    engine::Ref<engine::ui::Button> _settingsButton; // on the HUD
    engine::Ref<JoystickInput> _joystickInput;
    engine::Ref<engine::ui::Canvas> _joystickCanvas;
    std::vector<engine::Ref<engine::SceneObject>> _disabledUIObjects;
    std::vector<engine::Ref<engine::ui::Button>> _otherOpenButtons;
    std::vector<engine::Ref<engine::ui::Button>> _listeningOpen;
    engine::Ref<MenuView> _listeningClose;
    bool _joystickWasOn = true; // when the panel opened
};
