/*
 * Builds an arrow out of two movements and two rotations, each pair joined by a blend. Point
 * derives one blend value from how far apart its two points lie in the view, gives it to both
 * blends and then lets the Pointer turn and place the element.
 */
#include "presentation/PointerBehaviour.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "presentation/Pointer.h"
#include "presentation/PointerMovement.h"
#include "presentation/PointerRotation.h"

namespace Source::UI::EnemyPointersUI {

// Defaulted here, where the types held by unique_ptr are complete; the header only declares them.
PointerBehaviour::PointerBehaviour() = default;
PointerBehaviour::~PointerBehaviour() = default;

// The boundaries and the camera are kept by reference, not copied, so both must outlive the
// pointing.
void PointerBehaviour::Construct(const engine::ui::Rect& boundaries, const engine::Camera& camera) {
    engine::ui::Rect* element = GetComponent<engine::ui::Rect>();
    if (!element) element = object().AddComponent<engine::ui::Rect>();
    engine::Transform& t = transform();
    _onScreen = std::make_unique<OnScreenPointer>(*element);
    _onBoundaries = std::make_unique<OnBoundariesPointer>(*element, boundaries);
    // A quarter turn clockwise: an arrow drawn pointing right, (1, 0), comes to point down, (0,
    // -1).
    _pointingDown = std::make_unique<FixedPointerRotation>(
        t, glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 0.f, 1.f)));
    _direct = std::make_unique<PointerDirectRotation>(t);
    _pointerBlendRotation = std::make_unique<BlendRotation>(t, *_pointingDown, *_direct);
    _pointerBlendMovement = std::make_unique<BlendPointer>(*element, *_onScreen, *_onBoundaries);
    _onScreenPointer = std::make_unique<Pointer>(*_pointerBlendMovement, *_pointerBlendRotation, camera);
    _camera = &camera;
}

float PointerBehaviour::Blend() const { return _pointerBlendMovement ? _pointerBlendMovement->BlendValue() : 0.f; }

void PointerBehaviour::Point(glm::vec3 fromPosition, glm::vec3 targetPosition) {
    if (!_onScreenPointer) return;
    const glm::vec2 from(_camera->WorldToViewportPoint(fromPosition));
    const glm::vec2 target(_camera->WorldToViewportPoint(targetPosition));
    // 0.3 apart gives -0.5, clamped to 0; 0.5 gives 0.5; 0.7 gives 1.5, clamped to 1.
    const float blend = std::clamp((glm::distance(from, target) - kNearBlend) * kBlendRate, 0.f, 1.f);
    _pointerBlendRotation->SetBlendValue(blend);
    _pointerBlendMovement->SetBlendValue(blend);
    _onScreenPointer->TryPoint(fromPosition, targetPosition);
}

void ColorablePointer::Reflect(engine::Fields& f) { f("_image", _image); }

// Hides the base Point instead of overriding it: a call through a PointerBehaviour pointer leaves
// the colour alone.
void ColorablePointer::Point(glm::vec3 fromPosition, glm::vec3 targetPosition, glm::vec4 color) {
    PointerBehaviour::Point(fromPosition, targetPosition);
    if (engine::ui::Image* image = _image.Get()) image->SetColor(color);
}

} // namespace Source::UI::EnemyPointersUI
