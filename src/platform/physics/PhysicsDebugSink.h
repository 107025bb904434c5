#pragma once
// Where PhysicsWorld::DebugDraw describes the simulation: every collider's shape in world space and
// each moving body's velocity. The renderer implements it (wire shapes over the scene); tests may
// record the calls. Colours are linear RGBA in [0, 1].

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class PhysicsDebugSink {
public:
    virtual ~PhysicsDebugSink() = default;
    virtual void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour) = 0;
    // `halfExtents` along the box's own axes, turned by `rotation`.
    virtual void DrawBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                         const glm::vec4& colour) = 0;
    virtual void DrawSphere(const glm::vec3& center, float radius, const glm::vec4& colour) = 0;
    // The segment between the two cap centres, and the radius around it.
    virtual void DrawCapsule(const glm::vec3& a, const glm::vec3& b, float radius,
                             const glm::vec4& colour) = 0;
};

// The palette DebugDraw uses, so a legend can name them.
namespace PhysicsDebugColours {
inline constexpr glm::vec4 kTrigger{0.2f, 0.9f, 0.3f, 1.f};
inline constexpr glm::vec4 kStatic{0.6f, 0.6f, 0.6f, 1.f};
inline constexpr glm::vec4 kMoving{0.3f, 0.6f, 1.f, 1.f}; // kinematic bodies and moved bodiless colliders
inline constexpr glm::vec4 kDynamic{1.f, 0.6f, 0.2f, 1.f};
inline constexpr glm::vec4 kSleeping{0.6f, 0.4f, 0.2f, 1.f};
inline constexpr glm::vec4 kVelocity{1.f, 1.f, 0.2f, 1.f};
} // namespace PhysicsDebugColours

} // namespace engine
