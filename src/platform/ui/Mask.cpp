/*
 * Finds its Rect at each test instead of storing it, then checks the point against its screen
 * bounds.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

Rect* Mask::rect() const { return GetComponent<Rect>(); }

bool Mask::Passes(glm::vec2 screen) const {
    const Rect* r = rect();
    return !r || r->ScreenRect().Contains(screen);
}

} // namespace engine::ui
