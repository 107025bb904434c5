/*
 * Keeps each world's enabled graphics in one unordered vector, which a graphic joins when enabled
 * and leaves when disabled or destroyed. Each graphic remembers its own slot, so leaving needs no
 * search.
 */
#include "platform/ui/Graphic.h"

#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

Rect* Graphic::rect() const { return GetComponent<Rect>(); }

void Graphic::Draw(Painter& /*painter*/, const glm::vec4& /*color*/) const {}

float Graphic::EffectiveAlpha() const { return _color.a * Group::AlphaAt(object()); }

namespace {
struct EnabledGraphics {
    std::vector<Graphic*> graphics;
};
} // namespace

const std::vector<Graphic*>& Graphic::Enabled() { return WorldContext::Current().Get<EnabledGraphics>().graphics; }

Graphic::~Graphic() { Unlist(); }

void Graphic::OnEnable() {
    // A second entry would be left behind, as only one slot is remembered.
    if (_listIndex != kNotListed) return;
    _list = &scene().context().Get<EnabledGraphics>().graphics;
    _listIndex = _list->size();
    _list->push_back(this);
}

void Graphic::OnDisable() { Unlist(); }

void Graphic::Unlist() {
    if (_listIndex == kNotListed) return;
    // The last entry fills the gap: removing slot 1 of 4 moves slot 3 there. If this is the last,
    // it overwrites itself, so _listIndex is reset only afterwards.
    Graphic* last = _list->back();
    (*_list)[_listIndex] = last;
    last->_listIndex = _listIndex;
    _list->pop_back();
    _listIndex = kNotListed;
    _list = nullptr;
}

void Graphic::Reflect(Fields& f) {
    f("_color", _color);
    f("_raycastTarget", _raycastTarget);
}

} // namespace engine::ui
