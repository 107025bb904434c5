#pragma once
// The pause menu over the game: Escape (or a gamepad's Start) opens it, and again closes it - but
// while a shop menu is open the key closes that menu first, as its close button would. Open, it
// stops game time (the time scale goes to 0 and comes back as it was), switches the joystick off
// and hides it, and shows its main page: resume, settings, controls, quit. Settings and controls
// are pages of their own with a back button; Escape on one of them goes back to the main page.
// Resuming hands the joystick back only if it was on when the game paused (a camera shot or the
// digging may have had it off).
//
// Quit asks the application to end the run (QuitRequested); the app's loops look at it once a
// frame and finish the way closing the window does.

#include <vector>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;
namespace engine {
class Fields;
class SceneObject;
namespace ui {
class Button;
class Canvas;
} // namespace ui
} // namespace engine

namespace app {

class PauseMenu : public engine::Component {
public:
    bool IsOpen() const { return _open; }
    void Open();
    void Close();
    // What Escape and Start do (see above).
    void Back();

    // Some pause menu of the current world was told to quit.
    static bool QuitRequested();

    void OnEnable() override;
    void OnTick(float dt) override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void ShowPage(engine::SceneObject* page);
    void ShowSettings() { ShowPage(_settingsPage.Get()); }
    void ShowControls() { ShowPage(_controlsPage.Get()); }
    void ShowMain() { ShowPage(_mainPage.Get()); }
    void Quit() { _quitRequested = true; }
    void Listen(bool on);

    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::SceneObject> _mainPage;
    engine::Ref<engine::SceneObject> _settingsPage;
    engine::Ref<engine::SceneObject> _controlsPage;
    engine::Ref<engine::ui::Button> _resumeButton;
    engine::Ref<engine::ui::Button> _settingsButton;
    engine::Ref<engine::ui::Button> _controlsButton;
    engine::Ref<engine::ui::Button> _quitButton;
    std::vector<engine::Ref<engine::ui::Button>> _backButtons;
    engine::Ref<JoystickInput> _joystickInput;
    engine::Ref<engine::ui::Canvas> _joystickCanvas;

    bool _open = false;
    float _timeScale = 1.f;     // as it was when the game paused
    bool _joystickWasOn = true; // likewise
    bool _quitRequested = false;
    bool _listening = false;
    engine::WorldList<PauseMenu>::Entry _entry;
};

} // namespace app
