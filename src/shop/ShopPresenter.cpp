/*
 * Zone events drive a timer, and the timer drives the menu. OnEnter starts the wait, OnTick feeds
 * it frame time, and OnCompleted shows the menu and takes the joystick away, which OnClose undoes.
 * Subscriptions last from OnEnable to OnDisable, which uses the remembered zone and view to let go
 * of them.
 */
#include "shop/ShopPresenter.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"
#include "presentation/TimerView.h"
#include "shop/MenuJoystick.h"
#include "shop/MenuView.h"
#include "shop/ShopZone.h"

void ShopPresenter::OnEnable() {
    if (TimerView* view = _timerView.Get()) view->Init(_timer);
    // The zone is remembered separately because Configure may replace _shopZone while this is
    // enabled; OnDisable must unsubscribe from the object that was actually subscribed to. The
    // same holds for _listeningView.
    if ((_listeningZone = _shopZone.Get())) {
        _listeningZone->Enter.Subscribe(this, &ShopPresenter::OnEnter);
        _listeningZone->Exit.Subscribe(this, &ShopPresenter::OnExit);
    }
    _timer.Completed.Subscribe(this, &ShopPresenter::OnCompleted);
    if ((_listeningView = _shopView.Get())) _listeningView->CloseButtonClicked.Subscribe(this, &ShopPresenter::OnClose);
}

void ShopPresenter::OnDisable() {
    if (ShopZone* zone = _listeningZone.Get()) {
        zone->Enter.Unsubscribe(this, &ShopPresenter::OnEnter);
        zone->Exit.Unsubscribe(this, &ShopPresenter::OnExit);
    }
    _timer.Completed.Unsubscribe(this, &ShopPresenter::OnCompleted);
    if (MenuView* view = _listeningView.Get()) view->CloseButtonClicked.Unsubscribe(this, &ShopPresenter::OnClose);
    _listeningZone.Reset();
    _listeningView.Reset();
}

void ShopPresenter::OnStart() { ShowModifications(false); }

void ShopPresenter::OnTick(float dt) { _timer.Tick(dt); }

void ShopPresenter::OnDestroy() { object().SetActive(false); }

void ShopPresenter::ShowModifications(bool shown) {
    if (engine::SceneObject* group = _modifications.Get()) group->SetActive(shown);
}

void ShopPresenter::OnEnter(PlayerStackPresenter*) {
    ShowModifications(true);
    // The wait time is read at each entry, so a new value from Configure counts from the next
    // entry on.
    _timer.Start(_waitTime);
}

void ShopPresenter::OnExit(PlayerStackPresenter*) {
    _timer.Stop();
    ShowModifications(false);
}

void ShopPresenter::OnCompleted() {
    if (MenuView* view = _shopView.Get()) view->object().SetActive(true);
    // Paired with the call in OnClose, which passes true; without that one the joystick would stay
    // off after the menu is closed.
    SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), false);
}

void ShopPresenter::OnClose() {
    if (MenuView* view = _shopView.Get()) view->object().SetActive(false);
    SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), true);
}

void ShopPresenter::Reflect(engine::Fields& f) {
    f("_shopZone", _shopZone);
    f("_shopView", _shopView);
    f("_timerView", _timerView);
    f("_joystickInput", _joystickInput);
    f("_joystickCanvas", _joystickCanvas);
    f("_waitTime", _waitTime);
    f("_modifications", _modifications);
}

// Only stores the parts. Subscribing and handing the timer to its view happen in OnEnable, so
// parts set on an enabled presenter are not listened to until it is enabled again.
void ShopPresenter::Configure(const Parts& parts) {
    _shopZone = parts.shopZone;
    _shopView = parts.shopView;
    _timerView = parts.timerView;
    _joystickInput = parts.joystickInput;
    _joystickCanvas = parts.joystickCanvas;
    _waitTime = parts.waitTime;
    _modifications = parts.modifications;
}
