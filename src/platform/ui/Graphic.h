#pragma once
// Something drawn in the interface - a Text, an Image or a game's own kind - placed by the ui::Rect
// on the same object. It carries the tint and whether the pointer can hit it, and draws itself
// through Draw, so a new kind needs no change of the renderer.
//
// color() is linear RGBA in [0, 1]; alpha()/SetAlpha() are its alpha alone, what a fade tween
// drives. What is drawn is multiplied further by the groups above (EffectiveAlpha()).

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Painter;
class Rect;

class Graphic : public Component {
public:
    Graphic() = default;
    // Leaves the list even when the scene goes without hooks.
    ~Graphic() override;

    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether the pointer stops at it (and so can press the button it belongs to).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The Rect on the same object; nullptr when there is none (then it is neither drawn nor hit).
    Rect* rect() const;

    // Draws it with `painter`, already set to its Rect's space (see Painter.h); `color` is its
    // colour as shown, the groups' alpha and its button's tint applied. The renderer's interface
    // pass calls it, in drawing order, for each graphic that is enabled on an active object, has a
    // Rect, shows (alpha above zero) and is in front of the camera and on screen. A bare Graphic
    // draws nothing: it only stops the pointer.
    virtual void Draw(Painter& painter, const glm::vec4& color) const;
    // Alpha as drawn: its own times every group above it.
    float EffectiveAlpha() const;

    // The current world's enabled graphics on active objects, in no useful order: what the
    // pointer casts against, so a cast never walks the interface's trees. Kept in
    // OnEnable/OnDisable (and left in the destructor); a graphic type that overrides them calls
    // these too.
    static const std::vector<Graphic*>& Enabled();
    void OnEnable() override;
    void OnDisable() override;

    void Reflect(Fields& f);

private:
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    void Unlist();

    // The world's list this graphic is in, remembered so that leaving needs no scene.
    std::vector<Graphic*>* _list = nullptr;
    size_t _listIndex = kNotListed;

    glm::vec4 _color{1.f};
    bool _raycastTarget = true;
};

} // namespace engine::ui
