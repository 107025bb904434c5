#pragma once
// Something drawn in the interface - a Text or an Image - placed by the ui::Rect on the same
// object. It carries the tint and whether the pointer can hit it.
//
// color() is linear RGBA in [0, 1]; alpha()/SetAlpha() are its alpha alone, what a fade tween
// drives. What is drawn is multiplied further by the groups above (EffectiveAlpha()).

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Rect;

class Graphic : public Component {
public:
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether the pointer stops at it (and so can press the button it belongs to).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The Rect on the same object; nullptr when there is none (then it is neither drawn nor hit).
    Rect* rect() const;
    // Alpha as drawn: its own times every group above it.
    float EffectiveAlpha() const;

    void Reflect(Fields& f);

private:
    glm::vec4 _color{1.f};
    bool _raycastTarget = true;
};

} // namespace engine::ui
