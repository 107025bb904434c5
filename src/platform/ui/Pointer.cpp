#include "platform/ui/Pointer.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

namespace {

struct Cast {
    const Canvas* canvas;
    glm::vec2 point;
    RaycastFilter filter;
};

// Front to back over one object's subtree: children (last first) before the object itself.
Graphic* HitIn(const SceneObject& o, const Cast& cast) {
    if (!o.activeInHierarchy()) return nullptr;
    for (const auto& c : o.components()) {
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas != cast.canvas && canvas->enabled())
            return nullptr; // a canvas of its own: cast with the others, in its own order
        if (auto* g = dynamic_cast<const Group*>(c.get()); g && g->enabled()) {
            if (!g->blocksRaycasts()) return nullptr;
            if (cast.filter.interactableOnly && !g->interactable()) return nullptr;
        }
    }
    const auto& children = o.children();
    for (size_t i = children.size(); i-- > 0;)
        if (Graphic* hit = HitIn(*children[i], cast)) return hit;
    const auto& components = o.components();
    for (size_t i = components.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(components[i].get());
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        if (const Rect* r = g->rect(); r && r->ContainsScreenPoint(cast.point)) return g;
    }
    return nullptr;
}

} // namespace

Pointer::Pointer() {
    if (!s_current) s_current = this;
}

Pointer::~Pointer() {
    if (s_current == this) s_current = nullptr;
}

Graphic* Pointer::Raycast(glm::vec2 screen, RaycastFilter filter) const {
    Canvas::GetDrawOrder(_order);
    for (size_t i = _order.size(); i-- > 0;) {
        const Canvas* canvas = _order[i];
        if (Graphic* hit = HitIn(canvas->object(), Cast{canvas, screen, filter})) return hit;
    }
    return nullptr;
}

Button* Pointer::ButtonAt(glm::vec2 screen) const {
    const Graphic* hit = Raycast(screen);
    if (!hit) return nullptr;
    for (const SceneObject* o = &hit->object(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->enabled()) return b;
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) break;
    }
    return nullptr;
}

void Pointer::SetHovered(Button* button) {
    if (Button* old = _hovered.Get(); old && old != button) old->_hovered = false;
    _hovered = button;
    if (button) button->_hovered = true;
}

void Pointer::RefreshPressedLook() {
    if (Button* b = _pressTarget.Get()) b->_pressed = _down && _hovered.Get() == b;
}

void Pointer::Move(glm::vec2 screen) {
    _position = screen;
    _hasPosition = true;
    SetHovered(ButtonAt(screen));
    RefreshPressedLook();
}

void Pointer::Press(glm::vec2 screen) {
    Move(screen);
    _down = true;
    Button* b = _hovered.Get();
    _pressTarget = b && b->IsInteractable() ? b : nullptr;
    RefreshPressedLook();
}

void Pointer::Release(glm::vec2 screen) {
    Move(screen);
    _down = false;
    Button* target = _pressTarget.Get();
    _pressTarget.Reset();
    if (!target) return;
    target->_pressed = false;
    if (_hovered.Get() == target) target->Click();
}

void Pointer::Cancel() {
    _down = false;
    if (Button* b = _pressTarget.Get()) b->_pressed = false;
    _pressTarget.Reset();
}

void Pointer::EndFrame() {
    if (!_hasPosition) return;
    SetHovered(ButtonAt(_position));
    RefreshPressedLook();
}

} // namespace engine::ui
