#include "platform/ui/Graphic.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

Rect* Graphic::rect() const { return GetComponent<Rect>(); }

float Graphic::EffectiveAlpha() const { return _color.a * Group::AlphaAt(object()); }

void Graphic::Reflect(Fields& f) {
    f("_color", _color);
    f("_raycastTarget", _raycastTarget);
}

} // namespace engine::ui
