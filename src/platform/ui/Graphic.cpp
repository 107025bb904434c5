#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

Rect* Graphic::rect() const { return GetComponent<Rect>(); }

float Graphic::EffectiveAlpha() const { return _color.a * Group::AlphaAt(object()); }

} // namespace engine::ui
