#include "platform/ui/Pointer.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"

namespace engine::ui {

namespace {

// The canvas whose cast reaches `g` at `screen`: the nearest enabled canvas at or above its object,
// unless a group on the way (the canvas's own object included) lets the pointer through or a mask
// clips the point away. Groups and masks above the canvas do not count: a canvas is a root of its
// own.
const Canvas* CanvasReaching(const Graphic& g, glm::vec2 screen, RaycastFilter filter) {
    for (const SceneObject* o = &g.object(); o; o = o->parent()) {
        const Canvas* canvas = nullptr;
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (const auto* cv = dynamic_cast<const Canvas*>(c.get())) {
                canvas = cv;
            } else if (const auto* group = dynamic_cast<const Group*>(c.get())) {
                if (!group->blocksRaycasts()) return nullptr;
                if (filter.interactableOnly && !group->interactable()) return nullptr;
            } else if (const auto* mask = dynamic_cast<const Mask*>(c.get()); mask && !mask->Passes(screen)) {
                return nullptr; // clipped away where the pointer is
            }
        }
        if (canvas) return canvas;
    }
    return nullptr;
}

int DepthOf(const SceneObject* o) {
    int depth = 0;
    for (; o->parent(); o = o->parent()) ++depth;
    return depth;
}

int ComponentIndex(const Graphic& g) {
    const auto& components = g.object().components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &g) return static_cast<int>(i);
    return -1;
}

// Whether `a` is over `b` in one canvas: children over their parent, later siblings over earlier
// ones, later components of one object over earlier ones - the reverse of the drawing order.
bool Over(const Graphic& a, const Graphic& b) {
    const SceneObject* pa = &a.object();
    const SceneObject* pb = &b.object();
    if (pa == pb) return ComponentIndex(a) > ComponentIndex(b);
    int da = DepthOf(pa), db = DepthOf(pb);
    for (; da > db; --da) pa = pa->parent();
    for (; db > da; --db) pb = pb->parent();
    if (pa == pb) return pa == &b.object(); // one lies below the other: the descendant is over
    while (pa->parent() != pb->parent()) {
        pa = pa->parent();
        pb = pb->parent();
    }
    return pa->SiblingIndex() > pb->SiblingIndex();
}

// The scroll view a hit lies in (the nearest above it, within its canvas); nullptr when none.
ScrollView* ScrollViewAbove(const Graphic* hit) {
    for (const SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* view = dynamic_cast<ScrollView*>(c.get()); view && view->enabled()) return view;
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) break;
    }
    return nullptr;
}

int IndexOf(const std::vector<Canvas*>& order, const Canvas* canvas) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == canvas) return static_cast<int>(i);
    return -1;
}

} // namespace

Pointer::Pointer() {
    if (!Current()) SetCurrent(this);
}

Pointer::~Pointer() { WorldContext::Uninstall(this); }

Graphic* Pointer::Raycast(glm::vec2 screen, RaycastFilter filter) const {
    // Every listed graphic is tested once; only the few under the point are placed in the order
    // (canvas first, then the tree), so the cost is one point test per raycast target.
    ++_casts;
    Canvas::GetDrawOrder(_order);
    Graphic* best = nullptr;
    int bestCanvas = -1;
    for (Graphic* g : Graphic::Enabled()) {
        if (!g->raycastTarget()) continue;
        const Rect* r = g->rect();
        if (!r || !r->ContainsScreenPoint(screen)) continue;
        const Canvas* canvas = CanvasReaching(*g, screen, filter);
        const int at = canvas ? IndexOf(_order, canvas) : -1;
        if (at < 0 || at < bestCanvas) continue;
        if (!best || at > bestCanvas || Over(*g, *best)) {
            best = g;
            bestCanvas = at;
        }
    }
    return best;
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
    if (ScrollView* view = _dragView.Get(); view && _down) {
        if (!_dragging && glm::length(screen - _pressAt) > ScrollView::kDragPixels) {
            _dragging = true;
            Cancel(); // the drag takes the press: the button under it is not clicked
            _down = true;
        }
        if (_dragging) view->Drag(screen.y - _position.y);
    }
    _position = screen;
    _hasPosition = true;
    SetHovered(ButtonAt(screen));
    RefreshPressedLook();
}

void Pointer::Press(glm::vec2 screen) {
    Move(screen);
    _down = true;
    _pressAt = screen;
    _dragging = false;
    _dragView = ScrollViewAbove(Raycast(screen));
    Button* b = _hovered.Get();
    _pressTarget = b && b->IsInteractable() ? b : nullptr;
    RefreshPressedLook();
}

void Pointer::Release(glm::vec2 screen) {
    Move(screen);
    _down = false;
    _dragging = false;
    _dragView.Reset();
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

void Pointer::Scroll(glm::vec2 screen, float notches) {
    if (ScrollView* view = ScrollViewAbove(Raycast(screen))) view->Wheel(notches);
}

void Pointer::EndFrame() {
    // Only a hovered or pressed button can go stale under a pointer that did not move: anything
    // else would need a cast every frame to find what a touch screen never shows.
    if (!_hasPosition || (!_hovered.Get() && !_pressTarget.Get())) return;
    SetHovered(ButtonAt(_position));
    RefreshPressedLook();
}

} // namespace engine::ui
