#pragma once
// Where an interface element sits: a rectangle placed relative to its parent's rectangle, as in
// the authoring tool the level data comes from.
//
// Anchors are fractions of the parent rectangle (0,0 bottom-left .. 1,1 top-right). The element's
// size is the anchors' span of the parent plus sizeDelta; its pivot (a fraction of its own size)
// sits at the anchors' point blended by the pivot, moved by anchoredPosition. Each element's own
// space has its origin at its pivot; its transform's local scale (x, y) and rotation about z are
// applied around the pivot and pass down to its children. The transform's position is not used
// (layout owns it); move elements through anchoredPosition or SetScreenPosition.
//
// The parent rectangle is the nearest ancestor with a Rect, or the canvas's root rectangle when a
// Canvas comes first. An element outside every canvas lays out in a zero-sized parent at the
// origin, with canvas units taken as pixels.
//
// Everything is computed on demand from the current fields, walking up the parents (O(depth), no
// allocation), so moving a parent moves its children at once and nothing goes stale.

#include <array>
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Box.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Canvas;

class Rect : public Component {
public:
    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMin(glm::vec2 a) { _anchorMin = a; }
    void SetAnchorMax(glm::vec2 a) { _anchorMax = a; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    glm::vec2 pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    // Canvas units, from the anchors' point to the pivot.
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 p) { _anchoredPosition = p; }
    // Canvas units added to the anchors' span.
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 s) { _sizeDelta = s; }

    // The canvas it lays out in; nullptr outside every canvas.
    Canvas* canvas() const;
    // Its own rectangle in its own space (around the pivot), before any scale.
    Box LocalRect() const;
    glm::vec2 Size() const { return LocalRect().size(); }
    // Its own space -> canvas space.
    glm::mat3 LocalToCanvas() const;

    // Screen pixels of its corners in the order bottom-left, top-left, top-right, bottom-right
    // (rotated and projected as drawn).
    void GetScreenCorners(std::array<glm::vec2, 4>& corners) const;
    // Axis-aligned bounds of those corners.
    Box ScreenRect() const;
    // Whether the pointer at `screen` is over the element as drawn.
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Its pivot on screen.
    glm::vec2 ScreenPosition() const;
    // Sets anchoredPosition so that its pivot lands on `screen`; false (nothing changes) when the
    // point does not meet its world-space canvas.
    bool SetScreenPosition(glm::vec2 screen);

    void Reflect(Fields& f);

private:
    struct Layout {
        glm::mat3 parentToCanvas{1.f};
        glm::mat3 localToCanvas{1.f};
        Box parentRect;
        Box rect;
        Canvas* canvas = nullptr;
    };
    Layout Resolve() const;
    glm::vec2 AnchorPoint(const Box& parent) const;
    glm::vec2 ToScreen(const Layout& layout, glm::vec2 local) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.f};
    glm::vec2 _sizeDelta{100.f};
};

} // namespace engine::ui
