#pragma once
// The on-screen shop button: pressing it hides the button, shows the shop menu and switches the
// joystick off; the menu's close button undoes all three. The unlocker keeps this component
// disabled, and the button hidden, until the shop's rule holds.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;
class MenuView;
namespace engine {
class Fields;
namespace ui {
class Button;
class Canvas;
} // namespace ui
} // namespace engine

class CanvasShopPresenter : public engine::Component {
public:
    engine::ui::Button* OpenButton() const { return _openButton.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(MenuView* shopView, engine::ui::Button* openButton, JoystickInput* joystickInput,
                   engine::ui::Canvas* joystickCanvas);

private:
    void Open();
    void Close();

    engine::Ref<MenuView> _shopView;
    engine::Ref<engine::ui::Button> _openButton;
    engine::Ref<JoystickInput> _joystickInput;
    engine::Ref<engine::ui::Canvas> _joystickCanvas;

    engine::Ref<engine::ui::Button> _listeningButton;
    engine::Ref<MenuView> _listeningView;
};
