#pragma once
// The eye the scene is drawn from: a lens on its object's transform, and the mapping between world
// points and screen pixels that the interface, the off-screen pointers and the input layer share.
//
// Screen space: pixels, origin at the bottom-left corner of the view, x right, y up. It is the
// space the interface lays out in, so a projected point can be compared with a rectangle directly;
// the renderer and the input layer flip y at their edge (the window counts rows from the top).
// View space uses the engine's axes (x right, y up, z forward): a point in front has positive depth.
//
// The camera reads only its transform's position and rotation; scale is ignored.

#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"

namespace engine {

class Fields;

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f}; // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    // Tag that marks the main camera when several are enabled.
    static constexpr const char* kMainTag = "MainCamera";

    // Vertical field of view in degrees, kept within [0.01, 179].
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Clip planes in world units; far is kept beyond near.
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units, for orthographic cameras (> 0).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight);

    // Size of the image in pixels. The app sets it from the window; headless runs pick one.
    glm::vec2 viewportSize() const { return _viewport; }
    void SetViewportSize(glm::vec2 pixels);
    float aspect() const { return _viewport.x / _viewport.y; }

    // x, y: pixels (see above); z: depth along the camera's forward axis in world units, negative
    // behind the camera (whose x and y then come out mirrored, as perspective division makes them).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const { return glm::vec2(WorldToScreenPoint(world)); }
    // As WorldToScreenPoint with x and y in [0, 1] across the view.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and depth z.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point, into the scene.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // For the renderer: world -> view (engine axes) and view -> clip (left-handed, depth [-1, 1]).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // The current world's enabled camera tagged kMainTag, else its first enabled camera; nullptr
    // when none.
    static Camera* Main();
    // The current world's enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& Enabled() { return WorldList<Camera>::Current(); }

    void OnEnable() override;
    void OnDisable() override;

    // The viewport is left out: the app sets it from the window.
    void Reflect(Fields& f);

private:
    glm::vec3 ToView(const glm::vec3& world) const;
    glm::vec3 FromView(const glm::vec3& view) const;
    float TanHalfFov() const;

    WorldList<Camera>::Entry _enabled;
    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
    glm::vec2 _viewport{1280.f, 720.f};
};

} // namespace engine
