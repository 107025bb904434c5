#include "platform/ui/Graphic.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

Rect* Graphic::rect() const { return GetComponent<Rect>(); }

void Graphic::Draw(Painter& /*painter*/, const glm::vec4& /*color*/) const {}

float Graphic::EffectiveAlpha() const { return _color.a * Group::AlphaAt(object()); }

Graphic::~Graphic() { Unlist(); }

void Graphic::OnEnable() {
    if (_listIndex != kNotListed) return;
    _listIndex = s_enabled.size();
    s_enabled.push_back(this);
}

void Graphic::OnDisable() { Unlist(); }

void Graphic::Unlist() {
    if (_listIndex == kNotListed) return;
    Graphic* last = s_enabled.back();
    s_enabled[_listIndex] = last;
    last->_listIndex = _listIndex;
    s_enabled.pop_back();
    _listIndex = kNotListed;
}

void Graphic::Reflect(Fields& f) {
    f("_color", _color);
    f("_raycastTarget", _raycastTarget);
}

} // namespace engine::ui
