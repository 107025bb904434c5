#pragma once
// A pressable element. It is hit through a Graphic on its object or below it (the graphic the
// pointer stops at belongs to the nearest Button above it); a Button with no graphic cannot be hit.
//
// A click is a press and a release over the same button while it can be used: enabled, on an
// active object, interactable, and in no non-interactable Group. onClick is raised by the pointer
// (or by Click() for keyboard, gamepad and tests). hovered/pressed are kept for the renderer.

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Pointer;

enum class ButtonState : int32_t { Normal, Highlighted, Pressed, Disabled };

class Button : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Whether it can be clicked now (see above).
    bool IsInteractable() const;

    bool isHovered() const { return _hovered; }
    // Held down with the pointer still over it.
    bool isPressed() const { return _pressed; }
    ButtonState state() const;

    // Raises onClick when the button can be used; false otherwise.
    bool Click();

    Event<> onClick;

    void OnDisable() override;

    void Reflect(Fields& f);

private:
    friend class Pointer;

    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace engine::ui
