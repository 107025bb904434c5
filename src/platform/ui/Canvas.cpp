/*
 * Maps points between canvas units, screen pixels and the world, and orders canvases for drawing.
 * Screen-space conversions rest on ScreenSize() and scaleFactor(), while world-space ones go
 * through the object's transform and the camera. Nothing derived is cached, so a changed
 * resolution, camera or interface scale shows in the next call. The interface scale is shared by
 * all canvases, and enabling or disabling a canvas joins it to or takes it off the list that
 * GetDrawOrder sorts.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

void Canvas::SetReferenceResolution(glm::vec2 size) { _referenceResolution = glm::max(size, glm::vec2(1.f)); }

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.f, 1.f); }

void Canvas::Reflect(Fields& f) {
    f("_renderMode", _renderMode);
    f("_referenceResolution", _referenceResolution);
    f("_match", _match);
    f("_sortingOrder", _sortingOrder);
    f("_camera", _camera);
    // The scale factor takes logarithms of both: a zero resolution or a match outside [0, 1] from
    // data must not reach it.
    SetReferenceResolution(_referenceResolution);
    SetMatchWidthOrHeight(_match);
}

Camera* Canvas::camera() const {
    if (Camera* c = _camera.Get()) return c;
    return Camera::Main();
}

glm::vec2 Canvas::ScreenSize() const {
    // An override counts only when both axes are positive, so (800, 0) is ignored as a whole.
    if (_screenSize.x > 0.f && _screenSize.y > 0.f) return _screenSize;
    if (const Camera* c = camera()) return c->viewportSize();
    return _referenceResolution;
}

namespace {
// One interface for the one window; what the player chose, set by the app.
float g_interfaceScale = 1.f;
} // namespace

float Canvas::InterfaceScale() { return g_interfaceScale; }
// The lower bound also matters to RootRect and ScreenToCanvas, which divide by a scale containing
// this factor.
void Canvas::SetInterfaceScale(float scale) { g_interfaceScale = std::clamp(scale, 0.5f, 3.f); }

float Canvas::scaleFactor() const {
    if (_renderMode == RenderMode::WorldSpace) return 1.f;
    const glm::vec2 ratio = ScreenSize() / _referenceResolution;
    // Blending the logarithms gives ratio.x^(1 - match) * ratio.y^match: ratios 2 and 1 with a
    // match of 0.5 give about 1.41, not 1.5.
    return g_interfaceScale * std::exp(std::log(ratio.x) + (std::log(ratio.y) - std::log(ratio.x)) * _match);
}

Box Canvas::RootRect() const {
    if (_renderMode == RenderMode::ScreenSpace) {
        // Dividing by the scale turns pixels into canvas units, so a larger interface scale leaves
        // less room to lay out in.
        const glm::vec2 half = ScreenSize() / scaleFactor() * 0.5f;
        return {-half, half};
    }
    glm::vec2 size = _referenceResolution;
    glm::vec2 pivot(0.5f);
    if (const Rect* r = GetComponent<Rect>()) {
        size = r->sizeDelta();
        pivot = r->pivot();
    }
    // Puts the pivot at the origin: size (200, 100) with pivot (0.25, 0.5) spans (-50, -50) to
    // (150, 50).
    return {-pivot * size, (glm::vec2(1.f) - pivot) * size};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
    if (_renderMode == RenderMode::ScreenSpace) return ScreenSize() * 0.5f + point * scaleFactor();
    const Camera* c = camera();
    return c ? c->WorldToScreen(transform().TransformPoint(glm::vec3(point, 0.f))) : glm::vec2(0.f);
}

std::optional<glm::vec2> Canvas::ScreenToCanvas(glm::vec2 screen) const {
    if (_renderMode == RenderMode::ScreenSpace) return (screen - ScreenSize() * 0.5f) / scaleFactor();
    const Camera* c = camera();
    if (!c) return std::nullopt;
    const Ray ray = c->ScreenPointToRay(screen);
    const glm::vec3 normal = transform().forward();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // Ray-plane intersection; the edge-on check above keeps this division away from zero. A
    // negative distance means the plane lies behind the ray's origin.
    const float distance = glm::dot(transform().position() - ray.origin, normal) / facing;
    if (distance < 0.f) return std::nullopt;
    return glm::vec2(transform().InverseTransformPoint(ray.GetPoint(distance)));
}

float Canvas::DepthOf(glm::vec2 point) const {
    if (_renderMode == RenderMode::ScreenSpace) return 1.f;
    const Camera* c = camera();
    return c ? c->WorldToScreenPoint(transform().TransformPoint(glm::vec3(point, 0.f))).z : 0.f;
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    const Camera* c = camera();
    return c ? c->WorldToScreen(world) : glm::vec2(0.f);
}

void Canvas::GetDrawOrder(std::vector<Canvas*>& out) {
    const std::vector<Canvas*>& enabled = Enabled();
    out.assign(enabled.begin(), enabled.end());
    // Insertion sort: stable like std::stable_sort, but without its temporary buffer (this runs every
    // frame, and a level has a handful of canvases).
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        // The strict comparison keeps equal orders in enabling order: A(1), B(0), C(1) becomes B,
        // A, C.
        for (; j > 0 && out[j - 1]->_sortingOrder > c->_sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void Canvas::OnEnable() { _enabled.Join(scene().context(), this); }

void Canvas::OnDisable() { _enabled.Leave(); }

} // namespace engine::ui
