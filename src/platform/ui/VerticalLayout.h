#pragma once
// Stacks the Rects of its object's active children from the top down, in sibling order, within
// its padding and `spacing` apart - the rows of a shop list, the paragraphs of a tutorial page.
//
// Each child is stretched to the inner width (its anchors become the parent's top edge, its pivot
// its own top, and its horizontal size and offset are set) and keeps its own height - except a
// child carrying a wrapping Text, which takes that text's height at the child's width, and a child
// that is itself a fitting VerticalLayout, which is laid out first and takes its content's height.
// With fitHeight (on by default) the group's own Rect takes the height of everything it holds, so
// a scroll view's content knows how far it reaches.
//
// Layout runs when the group is enabled, in every late tick (O(children), nothing allocated) and
// on Apply(). Children without a Rect, and inactive ones, take no room. Heights are canvas units of
// the group's own space.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class VerticalLayout : public Component {
public:
    // Left, right, top, bottom (>= 0).
    glm::vec4 padding() const { return _padding; }
    void SetPadding(glm::vec4 padding) { _padding = glm::max(padding, glm::vec4(0.f)); }
    // Between neighbouring children (>= 0).
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing < 0.f ? 0.f : spacing; }
    bool fitHeight() const { return _fitHeight; }
    void SetFitHeight(bool fit) { _fitHeight = fit; }

    // Places the children now; returns the content height (padding, children and spacing).
    float Apply();
    // Of the last Apply.
    float contentHeight() const { return _contentHeight; }

    void OnEnable() override;
    void OnLateTick(float dt) override;
    void Reflect(Fields& f);

private:
    glm::vec4 _padding{0.f};
    float _spacing = 0.f;
    bool _fitHeight = true;
    float _contentHeight = 0.f;
};

} // namespace engine::ui
