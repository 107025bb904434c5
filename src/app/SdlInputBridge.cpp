/*
 * Translates one SDL event per Handle call into a call on the current Input, after dropping what
 * belongs to the panel or duplicates a touch. The bridge keeps its own list of connected
 * controllers, which outlives a change of Input and lets the new one be told that a pad is
 * present.
 */
#include "app/SdlInputBridge.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace app {

void SdlInputBridge::PrepareHints() { SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); }

// Null is allowed and makes Handle ignore events until an Input is set.
void SdlInputBridge::SetInput(engine::Input* input) {
    _input = input;
    // A new Input knows nothing of what is already plugged in.
    if (_input && !_pads.empty()) _input->FeedGamepadConnected(true);
}

bool SdlInputBridge::PanelHasPointer() const { return _window.uiWantsPointer(); }
bool SdlInputBridge::PanelHasKeyboard() const { return _window.uiWantsKeyboard(); }

glm::vec2 SdlInputBridge::TouchPosition(float x, float y) const {
    // The size is read for each touch, so a resized window is followed. In a 1280 by 720 window,
    // (0.5, 0.25) becomes (640, 180).
    const glm::vec2 size = _window.size();
    return {x * size.x, y * size.y};
}

void SdlInputBridge::Handle(const SDL_Event& e) {
    if (!_input) return;
    engine::Input& in = *_input;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || PanelHasPointer()) break;
        in.FeedPointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        in.FeedPointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || PanelHasPointer()) break;
        in.FeedPointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || PanelHasPointer()) break;
        // As the system reports it, natural scrolling included: lists move the way the desktop's do.
        in.FeedWheel(e.wheel.preciseY);
        break;
    }
    case SDL_FINGERDOWN:
        in.FeedTouchDown(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        in.FeedTouchMove(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        in.FeedTouchUp(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_KEYDOWN:
        if (PanelHasKeyboard()) break;
        // Scancodes name physical keys, so bindings keep their place on other keyboard layouts.
        in.FeedKey(static_cast<int>(e.key.keysym.scancode), true);
        break;
    case SDL_KEYUP:
        in.FeedKey(static_cast<int>(e.key.keysym.scancode), false);
        break;
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added device, which is a device index; for a removed one it is an instance id.
        // Storing the instance id is what lets the removal below find its entry.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
        if (std::find(_pads.begin(), _pads.end(), id) == _pads.end()) _pads.push_back(id);
        in.FeedGamepadConnected(true);
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
        // Input knows one pad: it stays connected while any controller is.
        std::erase(_pads, static_cast<SDL_JoystickID>(e.cdevice.which));
        // With two controllers, unplugging one still reports connected; unplugging the second
        // reports false.
        in.FeedGamepadConnected(!_pads.empty());
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Axes beyond the engine's count are dropped before the cast to its enum.
        if (e.caxis.axis >= engine::kGamepadAxisCount) break;
        // SDL's range is -32768 to 32767, so the lowest value divides to just below -1 and needs
        // the clamp.
        in.FeedGamepadAxis(static_cast<engine::GamepadAxis>(e.caxis.axis),
                           std::clamp(static_cast<float>(e.caxis.value) / 32767.f, -1.f, 1.f));
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // The number is cast unchanged, so the engine's enum must number its buttons as SDL does.
        in.FeedGamepadButton(static_cast<engine::GamepadButton>(e.cbutton.button),
                             e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.FeedFocusLost();
        break;
    default: break;
    }
}

} // namespace app
