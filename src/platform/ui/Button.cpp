#include "platform/ui/Button.h"

#include <exception>
#include <string>

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"

namespace engine::ui {

bool Button::IsInteractable() const { return _interactable && isActiveAndEnabled() && Group::InteractableAt(object()); }

ButtonState Button::state() const {
    if (!IsInteractable()) return ButtonState::Disabled;
    if (_pressed) return ButtonState::Pressed;
    return _hovered ? ButtonState::Highlighted : ButtonState::Normal;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // Clicks arrive from the input stage, outside any component hook: report a throwing handler
    // the way a hook's error is reported, and go on.
    try {
        onClick.Raise();
    } catch (...) {
        errors::Report(Describe() + " in onClick", std::current_exception());
    }
    return true;
}

void Button::Reflect(Fields& f) { f("_interactable", _interactable); }

void Button::OnDisable() {
    _hovered = false;
    _pressed = false;
}

} // namespace engine::ui
