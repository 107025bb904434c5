#pragma once
// Position, rotation and scale of one scene object, relative to its parent.
// Axes: x right, y up, z forward. Euler angles are degrees, applied z, then x, then y (so a yaw
// about y is the outermost turn); reading them back gives each angle in [0, 360).
// World values are derived from the parent chain, so changing a parent moves its children.
//
// The world pose is cached: reading it walks up only to the nearest ancestor whose cache holds, and
// a change of a local pose (or of the parent) marks the transform and its subtree stale. A stale
// transform's descendants are all stale too, so marking stops at the first one that already is, and
// a tween moving an object every frame marks its subtree once per read, not once per write.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Told when a transform's world pose may have changed (its own or an ancestor's local pose, its
// parent) or its object's layer changed, so that whoever mirrors the object elsewhere - the physics
// world's colliders - looks only at what changed instead of checking everything every step. Told
// at most once between two reads of the world pose: a watcher that wants to hear of the next
// change reads the pose (or worldRevision) when it handles this one.
class TransformWatcher {
public:
    virtual void TransformTouched() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* _nextWatcher = nullptr;
};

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
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = glm::normalize(r);
        Changed();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        Changed();
    }
    glm::vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        _localRotation = FromEuler(degrees);
        Changed();
    }

    // World pose.
    glm::vec3 position() const { return glm::vec3(World().matrix[3]); }
    glm::quat rotation() const { return World().rotation; }
    // The parent's scale times the local one, axis by axis (exact without rotated, unevenly scaled
    // parents).
    glm::vec3 lossyScale() const { return World().scale; }
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const { return World().matrix; }
    glm::mat4 worldToLocal() const { return Inverse(); }
    glm::vec3 TransformPoint(const glm::vec3& local) const { return glm::vec3(World().matrix * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const { return glm::vec3(Inverse() * glm::vec4(world, 1)); }

    // Goes up each time the cached world pose is rebuilt after a change here or above (never when
    // nothing changed): a reader that remembers it knows whether the world pose may have moved since
    // it last looked, without reading the pose. Reading it brings the cache up to date.
    uint32_t worldRevision() const { return World().revision; }
    // Whether the world pose may differ from the one worldRevision() gave `revision` for, without
    // working the pose out: a stale transform counts as changed.
    bool worldChangedSince(uint32_t revision) const { return _world.stale || _world.revision != revision; }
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

    // A watcher is told of changes until it is removed; it must be removed before it goes.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    void TellWatchers() {
        for (TransformWatcher* w = _watchers; w; w = w->_nextWatcher) w->TransformTouched();
    }

private:
    friend class SceneObject;

    struct WorldPose {
        glm::mat4 matrix{1.f};
        glm::mat4 inverse{1.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
        uint32_t revision = 0;
        bool stale = true;
        bool inverseStale = true;
    };

    const WorldPose& World() const {
        if (_world.stale) Rebuild();
        return _world;
    }
    void Rebuild() const;
    const glm::mat4& Inverse() const;
    // This transform's local pose (or parent) changed.
    void Changed() {
        if (!_world.stale) MarkSubtreeStale();
    }
    void MarkSubtreeStale();

    SceneObject* _owner;
    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
    mutable WorldPose _world;
    TransformWatcher* _watchers = nullptr;
};

} // namespace engine
