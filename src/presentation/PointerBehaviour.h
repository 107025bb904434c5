#pragma once
// The arrow of an off-screen pointer, on an interface element of a screen canvas. Near the player
// (a quarter of the view apart and closer: up to 0.4 of the view) it hovers on the target pointing
// down; from 0.6 of the view on it sits where the line from the player to the target leaves the
// boundary rectangle, pointing along that line; in between both are blended.
//
// Construct() builds the blends; Point() before Construct() does nothing.

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Camera;
class Fields;
namespace ui {
class Image;
class Rect;
} // namespace ui
} // namespace engine

namespace Source::UI::EnemyPointersUI {

class BlendPointer;
class BlendRotation;
class FixedPointerRotation;
class OnBoundariesPointer;
class OnScreenPointer;
class Pointer;
class PointerDirectRotation;

class PointerBehaviour : public engine::Component {
public:
    static constexpr float kNearBlend = 0.4f; // viewport distance up to which the arrow is on the target
    static constexpr float kBlendRate = 5.f;  // so the blend is complete 0.2 of the view further on

    PointerBehaviour();
    ~PointerBehaviour() override;

    // The element is this object's Rect.
    void Construct(const engine::ui::Rect& boundaries, const engine::Camera& camera);
    bool Constructed() const { return _onScreenPointer != nullptr; }
    void Point(glm::vec3 fromPosition, glm::vec3 targetPosition);
    // The blend of the last Point(): 0 on the target, 1 on the border.
    float Blend() const;

private:
    // The parts of the two blends, owned here for the blends' lifetime.
    std::unique_ptr<OnScreenPointer> _onScreen;
    std::unique_ptr<OnBoundariesPointer> _onBoundaries;
    std::unique_ptr<FixedPointerRotation> _pointingDown;
    std::unique_ptr<PointerDirectRotation> _direct;

    std::unique_ptr<Pointer> _onScreenPointer;
    std::unique_ptr<BlendRotation> _pointerBlendRotation;
    std::unique_ptr<BlendPointer> _pointerBlendMovement;
    const engine::Camera* _camera = nullptr;
};

// A pointer whose arrow image takes the colour it is asked to point with.
class ColorablePointer : public PointerBehaviour {
public:
    void Point(glm::vec3 fromPosition, glm::vec3 targetPosition, glm::vec4 color);
    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::ui::Image> _image;
};

} // namespace Source::UI::EnemyPointersUI
