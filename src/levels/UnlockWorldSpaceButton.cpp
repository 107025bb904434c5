/*
 * Passes two click sources, the engine button and the pointer cast, through Click(), which raises
 * Clicked only while _canClick is set. Two marks keep one tap from counting twice: _clickedOnPress
 * silences the release after a press that clicked, and _engineClickFrame refuses a cast in the
 * frame of the engine button's own click. The fade is built in OnWake from the group held then, so
 * Configure has to come first.
 */
#include "levels/UnlockWorldSpaceButton.h"

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"

void UnlockWorldSpaceButton::Configure(engine::ui::Button* button, engine::ui::Group* canvasGroup,
                                       float fadeDuration) {
    _button = button;
    _canvasGroup = canvasGroup;
    _fadeDuration = fadeDuration;
}

void UnlockWorldSpaceButton::OnWake() {
    _fadeAnimation.emplace(_canvasGroup.Get());
    Disable(0.f);
}

void UnlockWorldSpaceButton::OnEnable() {
    if (engine::ui::Button* button = _button.Get()) button->onClick.Subscribe(this, &UnlockWorldSpaceButton::OnButtonClick);
}

void UnlockWorldSpaceButton::OnDisable() {
    if (engine::ui::Button* button = _button.Get())
        button->onClick.Unsubscribe(this, &UnlockWorldSpaceButton::OnButtonClick);
}

void UnlockWorldSpaceButton::Enable() {
    // Set apart from the fade, so clicks count from the first moment of fading in.
    _canClick = true;
    if (_fadeAnimation) _fadeAnimation->Enable(_fadeDuration);
}

void UnlockWorldSpaceButton::Disable() { Disable(_fadeDuration); }

void UnlockWorldSpaceButton::Disable(float duration) {
    _canClick = false;
    if (_fadeAnimation) _fadeAnimation->Disable(duration);
}

bool UnlockWorldSpaceButton::Click() {
    if (!_canClick) return false;
    Clicked.Raise();
    return true;
}

bool UnlockWorldSpaceButton::ClickFromPointerCast() {
    const engine::Input* input = engine::Input::Current();
    // Pressed and already released this frame, and the release clicked the engine button: that was
    // this tap's click.
    if (_engineClickFrame != 0 && _engineClickFrame == engine::Time::frameCount() && input && !input->PointerHeld())
        return false;
    // A refused press leaves no mark, so its release is not swallowed later.
    if (!Click()) return false;
    _clickedOnPress = true;
    return true;
}

void UnlockWorldSpaceButton::OnButtonClick() {
    const engine::Input* input = engine::Input::Current();
    // Without a pointer release this frame the click came from elsewhere, such as a keyboard, and
    // goes on to Click().
    if (_clickedOnPress && input && input->PointerReleasedThisFrame()) {
        // The release of a tap whose press the pointer cast has clicked already.
        _clickedOnPress = false;
        return;
    }
    // Only a click that raised Clicked is stamped; a refused one must not block the cast.
    if (Click()) _engineClickFrame = engine::Time::frameCount();
}

void UnlockWorldSpaceButton::Reflect(engine::Fields& f) {
    f("_button", _button);
    f("_canvasGroup", _canvasGroup);
    f("_fadeDuration", _fadeDuration);
}
