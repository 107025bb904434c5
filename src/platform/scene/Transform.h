#pragma once
// Position, rotation and scale of one scene object, relative to its parent.
// Axes: x right, y up, z forward. Euler angles are degrees, applied z, then x, then y (so a yaw
// about y is the outermost turn); reading them back gives each angle in [0, 360).
// World values are derived from the parent chain on demand, so changing a parent moves its children.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *_owner; }
    Transform* parent() const;

    // Local pose.
    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
    void SetLocalRotation(const glm::quat& r) { _localRotation = glm::normalize(r); }
    void SetLocalScale(const glm::vec3& s) { _localScale = s; }
    glm::vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { _localRotation = FromEuler(degrees); }

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
        return glm::vec3(worldToLocal() * glm::vec4(world, 1));
    }
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

    // Turn so that forward points at `target` (world), keeping `up` as close to up as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_localRotation * FromEuler(eulerDegrees)); }
    void Translate(const glm::vec3& world) { SetPosition(position() + world); }

    // Parenting; see SceneObject::SetParent.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    SceneObject* _owner;
    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
};

} // namespace engine
