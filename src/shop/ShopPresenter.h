#pragma once
// The world shop area: standing in it for `_waitTime` seconds opens the shop menu. Leaving before
// the wait is over stops the timer (entering again starts the full wait anew); the menu's close
// button hides it again. Closing while still inside does not reopen it: the wait starts only on
// entering. While the menu is open the joystick is off and hidden. `_modifications`, when set,
// is shown only while the player is in the area.

#include "core/Timer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class JoystickInput;
class MenuView;
class PlayerStackPresenter;
class ShopZone;
class TimerView;
namespace engine {
class Fields;
class SceneObject;
namespace ui {
class Canvas;
}
} // namespace engine

class ShopPresenter : public engine::Component {
public:
    const Kestrum::Model::Timer& WaitTimer() const { return _timer; }
    float WaitTime() const { return _waitTime; }
    MenuView* ShopView() const { return _shopView.Get(); }

    void OnEnable() override;
    void OnStart() override;
    void OnTick(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        ShopZone* shopZone = nullptr;
        MenuView* shopView = nullptr;
        TimerView* timerView = nullptr;
        JoystickInput* joystickInput = nullptr;
        engine::ui::Canvas* joystickCanvas = nullptr;
        float waitTime = 1.f;
        engine::SceneObject* modifications = nullptr;
    };
    void Configure(const Parts& parts);

private:
    void OnEnter(PlayerStackPresenter*);
    void OnExit(PlayerStackPresenter*);
    void OnCompleted();
    void OnClose();
    void ShowModifications(bool shown);

    engine::Ref<ShopZone> _shopZone;
    engine::Ref<MenuView> _shopView;
    engine::Ref<TimerView> _timerView;
    engine::Ref<JoystickInput> _joystickInput;
    engine::Ref<engine::ui::Canvas> _joystickCanvas;
    float _waitTime = 1.f;
    engine::Ref<engine::SceneObject> _modifications;
    Kestrum::Model::Timer _timer;

    engine::Ref<ShopZone> _listeningZone;
    engine::Ref<MenuView> _listeningView;
};
