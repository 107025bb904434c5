/*
 * Turns a camera's pose and lens values into the two matrices that take a world point to eye space
 * and then to clip space.
 */
#include "platform/rendermodel/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Transform.h"

namespace engine {

CameraView CameraView::FromTransform(const Transform& transform, float fovDegrees, float nearPlane,
                                     float farPlane) {
    CameraView v;
    v.position = transform.position();
    v.rotation = transform.rotation();
    v.fovDegrees = fovDegrees;
    v.nearPlane = nearPlane;
    v.farPlane = farPlane;
    return v;
}

glm::mat4 ViewMatrix(const CameraView& view) {
    // Inverse of the camera's pose, then z negated: engine forward becomes GL's -z.
    const glm::mat3 toCamera = glm::transpose(glm::mat3_cast(glm::normalize(view.rotation)));
    glm::mat4 m(toCamera);
    // The position is rotated into camera axes before it is negated, so the camera's own position
    // lands on the origin.
    m[3] = glm::vec4(-(toCamera * view.position), 1.f);
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
    // The flip goes on the left so that it acts last: a point 5 units ahead has z = 5 after m and
    // -5 after the flip.
    return flipZ * m;
}

glm::mat4 ProjectionMatrix(const CameraView& view, float aspect) {
    if (view.orthographicSize > 0.f) {
        const float h = view.orthographicSize;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, view.nearPlane, view.farPlane);
    }
    return glm::perspective(glm::radians(view.fovDegrees), aspect, view.nearPlane, view.farPlane);
}

} // namespace engine
