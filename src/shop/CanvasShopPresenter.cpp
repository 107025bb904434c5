/*
 * Ties the open button and the menu's close event to two mirrored handlers. No open flag is kept:
 * the state lives in the active flags of the button and menu objects and in the joystick.
 * Disabling the component only detaches the handlers, so a menu that is open stays open.
 */
#include "shop/CanvasShopPresenter.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/JoystickInput.h"
#include "shop/MenuJoystick.h"
#include "shop/MenuView.h"

void CanvasShopPresenter::OnEnable() {
    // The assignment inside the condition remembers which object was subscribed to, and a null
    // reference skips the subscription.
    if ((_listeningButton = _openButton.Get())) _listeningButton->onClick.Subscribe(this, &CanvasShopPresenter::Open);
    if ((_listeningView = _shopView.Get())) _listeningView->CloseButtonClicked.Subscribe(this, &CanvasShopPresenter::Close);
}

void CanvasShopPresenter::OnDisable() {
    // Works from the remembered references, so the right objects are released even if Configure
    // changed the parts meanwhile.
    if (engine::ui::Button* b = _listeningButton.Get()) b->onClick.Unsubscribe(this, &CanvasShopPresenter::Open);
    if (MenuView* v = _listeningView.Get()) v->CloseButtonClicked.Unsubscribe(this, &CanvasShopPresenter::Close);
    // Cleared so that a second call finds nothing to unsubscribe.
    _listeningButton.Reset();
    _listeningView.Reset();
}

void CanvasShopPresenter::Open() {
    // Each part is checked on its own, so a missing button does not keep the menu from opening.
    if (engine::ui::Button* b = _openButton.Get()) b->object().SetActive(false);
    if (MenuView* v = _shopView.Get()) v->object().SetActive(true);
    SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), false);
}

void CanvasShopPresenter::Close() {
    if (engine::ui::Button* b = _openButton.Get()) b->object().SetActive(true);
    if (MenuView* v = _shopView.Get()) v->object().SetActive(false);
    SetMenuJoystick(_joystickInput.Get(), _joystickCanvas.Get(), true);
}

void CanvasShopPresenter::Reflect(engine::Fields& f) {
    f("_shopView", _shopView);
    f("_openButton", _openButton);
    f("_joystickInput", _joystickInput);
    f("_joystickCanvas", _joystickCanvas);
}

void CanvasShopPresenter::Configure(MenuView* shopView, engine::ui::Button* openButton, JoystickInput* joystickInput,
                                    engine::ui::Canvas* joystickCanvas) {
    _shopView = shopView;
    _openButton = openButton;
    _joystickInput = joystickInput;
    _joystickCanvas = joystickCanvas;
}
