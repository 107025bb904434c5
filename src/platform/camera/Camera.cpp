/*
 * Maps points between world, view and screen space and builds the matching matrices for the
 * renderer. A world point goes through ToView, is divided by the view's half extents and scaled
 * from [-1, 1] to the viewport; ScreenToWorldPoint runs these steps backwards. The setters keep
 * the divisors above zero. Enabling the component puts it in the list that Main searches.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.01f, 179.f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Near is settled first because far is clamped against it: planes (5, 2) become 5 and 5.001.
    _near = std::max(nearPlane, 1e-4f);
    _far = std::max(farPlane, _near + 1e-3f);
}

void Camera::SetOrthographicSize(float halfHeight) { _orthographicSize = std::max(halfHeight, 1e-4f); }

void Camera::Reflect(Fields& f) {
    f("_fieldOfView", _fieldOfView);
    f("_near", _near);
    f("_far", _far);
    f("_orthographic", _orthographic);
    f("_orthographicSize", _orthographicSize);
    // The projection divides by all of these: data must not bring a zero or inverted range in.
    SetFieldOfView(_fieldOfView);
    SetClipPlanes(_near, _far);
    SetOrthographicSize(_orthographicSize);
}

// At least one pixel each way, so aspect() never divides by zero.
void Camera::SetViewportSize(glm::vec2 pixels) { _viewport = glm::max(pixels, glm::vec2(1.f)); }

float Camera::TanHalfFov() const { return std::tan(glm::radians(_fieldOfView) * 0.5f); }

glm::vec3 Camera::ToView(const glm::vec3& world) const {
    const Transform& t = transform();
    // The conjugate undoes the rotation only while the quaternion has unit length.
    return glm::conjugate(t.rotation()) * (world - t.position());
}

glm::vec3 Camera::FromView(const glm::vec3& view) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 v = ToView(world);
    glm::vec2 ndc;
    if (_orthographic) {
        ndc = glm::vec2(v.x / (_orthographicSize * aspect()), v.y / _orthographicSize);
    } else {
        // A point on the camera's plane has no projection; nudging it keeps the result finite.
        float z = v.z;
        if (std::abs(z) < 1e-6f) z = z < 0.f ? -1e-6f : 1e-6f;
        const float t = TanHalfFov();
        // With a 90 degree field t is 1, so in a square view a point at x 2, z 4 gets ndc 0.5 and
        // viewport x 0.75.
        ndc = glm::vec2(v.x / (z * t * aspect()), v.y / (z * t));
    }
    // The depth returned is the true v.z, not the nudged copy.
    return glm::vec3(ndc * 0.5f + 0.5f, v.z);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 vp = WorldToViewportPoint(world);
    return glm::vec3(glm::vec2(vp) * _viewport, vp.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = glm::vec2(screen) / _viewport * 2.f - 1.f;
    const float depth = screen.z;
    if (_orthographic)
        return FromView(glm::vec3(ndc.x * _orthographicSize * aspect(), ndc.y * _orthographicSize, depth));
    const float t = TanHalfFov();
    // Multiplying by depth undoes the perspective divide; at depth 0 every pixel gives the
    // camera's position.
    return FromView(glm::vec3(ndc.x * t * aspect() * depth, ndc.y * t * depth, depth));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint(glm::vec3(screen, _near));
    // Perspective rays fan out from the camera's position; orthographic ones are parallel, so only
    // their origin varies with the pixel.
    ray.direction = _orthographic ? transform().forward() : glm::normalize(ray.origin - transform().position());
    return ray;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    glm::mat4 m = inverseRotation;
    // The inverse moves by -position first and rotates back second, so the translation column is
    // the rotated -position.
    m[3] = inverseRotation * glm::vec4(-t.position(), 1.f);
    return m;
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        const float h = _orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _near, _far);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& enabled = Enabled();
    // With several tagged cameras, the one enabled earliest wins.
    for (Camera* c : enabled)
        if (c->object().tag() == kMainTag) return c;
    return enabled.empty() ? nullptr : enabled.front();
}

void Camera::OnEnable() { _enabled.Join(scene().context(), this); }

void Camera::OnDisable() { _enabled.Leave(); }

} // namespace engine
