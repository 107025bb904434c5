/*
 * Works out where an interface element lies by walking up its ancestors, and converts between its
 * own space, canvas space and screen pixels. Resolve builds the whole answer from the current
 * fields and the queries start from it, so no result is cached and no order of calls is needed
 * among them. SetScreenPosition runs the same chain backwards and writes only the anchored
 * position. Without a canvas, screen pixels stand in for canvas units.
 */
#include "platform/ui/Rect.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

namespace {

// A disabled canvas counts as absent, so the search goes on to the object's Rect or its ancestors.
Canvas* EnabledCanvasOn(const SceneObject& o) {
    Canvas* c = o.GetComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

// Translate * rotate(z) * scale, as a 2D affine matrix.
glm::mat3 Affine(glm::vec2 translation, float angle, glm::vec2 scale) {
    const float c = std::cos(angle), s = std::sin(angle);
    glm::mat3 m(1.f);
    // The columns are the turned and scaled x and y axes, then the translation; scale acts first,
    // so it follows the element's own axes.
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.f);
    m[2] = glm::vec3(translation, 1.f);
    return m;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.f)); }

} // namespace

glm::vec2 Rect::AnchorPoint(const Box& parent) const {
    // With equal anchors the pivot drops out. Stretched from 0 to 1 over a parent spanning
    // -100..100, a pivot of 0.25 gives -100 + 200 * 0.25 = -50.
    return parent.min + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Rect::Layout Rect::Resolve() const {
    Layout l;
    const SceneObject& o = object();
    // A canvas's own Rect takes the root rectangle with identity matrices, whatever its anchors
    // and transform say.
    if (Canvas* c = EnabledCanvasOn(o)) {
        l.canvas = c;
        l.rect = l.parentRect = c->RootRect();
        return l;
    }
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        if (Canvas* c = EnabledCanvasOn(*p)) {
            l.canvas = c;
            l.parentRect = c->RootRect();
            break;
        }
        if (const Rect* r = p->GetComponent<Rect>()) {
            // The nearest Rect's own Resolve covers the rest of the way up, so the walk stops
            // here.
            const Layout parent = r->Resolve();
            l.canvas = parent.canvas;
            l.parentToCanvas = parent.localToCanvas;
            l.parentRect = parent.rect;
            break;
        }
    }
    // Parent 200 wide, anchors 0..1, sizeDelta -20: the size is 180, and a pivot of 0.5 makes the
    // rect run -90..90 with the pivot at the origin.
    const glm::vec2 size = l.parentRect.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    l.rect = {-_pivot * size, (glm::vec2(1.f) - _pivot) * size};

    const Transform& t = transform();
    // The angle is read from where the rotation sends the x axis, as only its turn in the plane
    // counts.
    const glm::vec3 turned = t.localRotation() * glm::vec3(1.f, 0.f, 0.f);
    const float angle = std::atan2(turned.y, turned.x);
    const glm::vec2 scale(t.localScale());
    l.localToCanvas = l.parentToCanvas * Affine(AnchorPoint(l.parentRect) + _anchoredPosition, angle, scale);
    return l;
}

Canvas* Rect::canvas() const { return Resolve().canvas; }

Box Rect::LocalRect() const { return Resolve().rect; }

glm::mat3 Rect::LocalToCanvas() const { return Resolve().localToCanvas; }

glm::vec2 Rect::ToScreen(const Layout& l, glm::vec2 local) const {
    const glm::vec2 p = Apply(l.localToCanvas, local);
    return l.canvas ? l.canvas->CanvasToScreen(p) : p;
}

void Rect::GetScreenCorners(std::array<glm::vec2, 4>& corners) const {
    const Layout l = Resolve();
    corners[0] = ToScreen(l, l.rect.min);
    corners[1] = ToScreen(l, {l.rect.min.x, l.rect.max.y});
    corners[2] = ToScreen(l, l.rect.max);
    corners[3] = ToScreen(l, {l.rect.max.x, l.rect.min.y});
}

Box Rect::ScreenRect() const {
    std::array<glm::vec2, 4> c;
    GetScreenCorners(c);
    // Starts from a real corner, so that the origin is not drawn into the bounds.
    Box b{c[0], c[0]};
    for (const glm::vec2& p : c) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

bool Rect::ContainsScreenPoint(glm::vec2 screen) const {
    const Layout l = Resolve();
    glm::vec2 point = screen;
    if (l.canvas) {
        // Through the canvas plane for world-space canvases: exact under perspective, where the
        // projected quad is not a parallelogram.
        const auto onCanvas = l.canvas->ScreenToCanvas(screen);
        if (!onCanvas) return false;
        point = *onCanvas;
    }
    // A zero scale makes the inverse non-finite, and every comparison with it false: not hit.
    return l.rect.Contains(Apply(glm::inverse(l.localToCanvas), point));
}

glm::vec2 Rect::ScreenPosition() const { return ToScreen(Resolve(), glm::vec2(0.f)); }

bool Rect::SetScreenPosition(glm::vec2 screen) {
    const Layout l = Resolve();
    if (l.canvas && EnabledCanvasOn(object()) == l.canvas) return false; // a canvas's own rect is fixed
    glm::vec2 point = screen;
    if (l.canvas) {
        const auto onCanvas = l.canvas->ScreenToCanvas(screen);
        if (!onCanvas) return false;
        point = *onCanvas;
    }
    // Undoes Resolve's translation: the point goes into the parent's space, then the anchor point
    // comes off. The element's own scale and rotation play no part, since they act around the
    // pivot.
    _anchoredPosition = Apply(glm::inverse(l.parentToCanvas), point) - AnchorPoint(l.parentRect);
    return true;
}

void Rect::Reflect(Fields& f) {
    f("_anchorMin", _anchorMin);
    f("_anchorMax", _anchorMax);
    f("_pivot", _pivot);
    f("_anchoredPosition", _anchoredPosition);
    f("_sizeDelta", _sizeDelta);
}

} // namespace engine::ui
