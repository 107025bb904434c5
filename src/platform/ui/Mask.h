#pragma once
// Clips its object's branch to the object's Rect: what lies outside is neither drawn nor hit by
// the pointer (a scroll view's viewport, a panel that hides what slides out of it). Masks nest:
// a branch under two shows only where both overlap. The clip is the rectangle's bounds on screen,
// so a rotated mask clips to the upright box around it. Disabled, it clips nothing.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine::ui {

class Rect;

class Mask : public Component {
public:
    // The Rect on the same object; nullptr when there is none (then it clips nothing).
    Rect* rect() const;
    // Whether the pointer at `screen` falls inside the mask (always, without a Rect).
    bool Passes(glm::vec2 screen) const;
};

} // namespace engine::ui
