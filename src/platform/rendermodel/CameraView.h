#pragma once
// Where the scene is drawn from, as plain values: the app fills it from whichever camera component
// is live, so the renderer depends on no camera code.
//
// The pose uses the engine's axes (x right, y up, z forward). OpenGL's eye space looks down -z, so
// the view matrix ends with a flip of z: that keeps +x on the right of the screen and +y up, i.e.
// the world is never shown mirrored. The flip reverses triangle winding, which is why the renderer
// treats clockwise-on-screen as front-facing (see docs/render.md).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

struct CameraView {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fovDegrees = 60.f;   // vertical, (0, 180)
    float nearPlane = 0.3f;    // world units, > 0
    float farPlane = 1000.f;   // world units, > nearPlane
    float orthographicSize = 0.f; // > 0: orthographic with this half height in world units

    // Position and rotation from a transform's world pose; lens values stay as given.
    static CameraView FromTransform(const Transform& transform, float fovDegrees = 60.f,
                                    float nearPlane = 0.3f, float farPlane = 1000.f);
};

// World -> OpenGL eye space (x right, y up, looking down -z).
glm::mat4 ViewMatrix(const CameraView& view);
// Eye -> clip space, depth in [-1, 1]; aspect is width / height.
glm::mat4 ProjectionMatrix(const CameraView& view, float aspect);

} // namespace engine
