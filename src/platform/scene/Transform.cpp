/*
 * Keeps each object's world pose in step with its local one and with its parent's. World-space
 * setters convert their argument into the parent's space, store it locally and call Changed, which
 * marks the cached poses stale and tells watchers. Nothing is computed then: the next reader goes
 * through World, and Rebuild asks the parent for its pose first. The hierarchy itself lives in
 * SceneObject, so the parenting calls only forward to it.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = _owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Rebuild() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    glm::mat4 local = glm::mat4_cast(_localRotation);
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition, 1.f);
    if (const Transform* p = parent()) {
        const WorldPose& above = p->World();
        _world.matrix = above.matrix * local;
        _world.rotation = above.rotation * _localRotation;
        _world.scale = above.scale * _localScale;
    } else {
        _world.matrix = local;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    ++_world.revision;
    _world.stale = false;
    _world.inverseStale = true;
}

const glm::mat4& Transform::Inverse() const {
    // World() has to come before the flag is tested, because a rebuild is what sets inverseStale;
    // w refers to _world itself, so it shows the new flag.
    const WorldPose& w = World();
    if (w.inverseStale) {
        _world.inverse = glm::inverse(w.matrix);
        _world.inverseStale = false;
    }
    return _world.inverse;
}

void Transform::MarkSubtreeStale() {
    // Set before the watchers are told, so that one reading the pose in its callback gets a
    // rebuilt pose, not the old one.
    _world.stale = true;
    TellWatchers();
    for (SceneObject* child : _owner->children()) {
        Transform& t = child->transform();
        if (!t._world.stale) t.MarkSubtreeStale();
    }
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link is stored in the watcher itself, so a watcher can be in one list at a time and must
    // be removed before it is added again.
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // `at` points at the link leading to the current watcher, so the head needs no special case;
    // an unknown watcher changes nothing.
    for (TransformWatcher** at = &_watchers; *at; at = &(*at)->_nextWatcher)
        if (*at == &watcher) {
            *at = watcher._nextWatcher;
            watcher._nextWatcher = nullptr;
            return;
        }
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    // With an unrotated parent at (10, 0, 0) of scale 2, world (14, 0, 0) is stored as local (2,
    // 0, 0).
    _localPosition = p ? p->InverseTransformPoint(world) : world;
    Changed();
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    _localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    Changed();
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - position();
    // Closer than about 1e-6 there is no usable direction; returning keeps the present rotation,
    // where LookRotation would give identity.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

glm::quat Transform::LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    if (glm::dot(forwardIn, forwardIn) < 1e-12f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forwardIn);
    glm::vec3 r = glm::cross(upIn, f);
    // A zero `up` ends here too.
    if (glm::dot(r, r) < 1e-12f) {
        // Looking straight along `up`: any right vector perpendicular to forward will do.
        r = glm::cross(std::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: where x, y, z go
    return glm::normalize(glm::quat_cast(m));
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
    const glm::vec3 rad = glm::radians(d);
    const glm::quat qx = glm::angleAxis(rad.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(rad.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(rad.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.f);
    if (w < 0) w += 360.f;
    if (w >= 359.9995f) w = 0.f;
    return w;
}
} // namespace

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine just past 1, for which asin would return NaN.
    const float sx = std::clamp(-R(1, 2), -1.f, 1.f);
    float x = std::asin(sx), y, z;
    // Within about a degree of x = ±90, y and z turn about the same axis and only their
    // combination can be recovered. It all goes to y: (90, 30, 10) reads back as (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.f;
    }
    // asin yields only -90 to 90, so other x angles come back as an equivalent triple: (120, 0, 0)
    // reads as (60, 180, 180).
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetParent(Transform* p, bool keepWorld) { _owner->SetParent(p ? &p->object() : nullptr, keepWorld); }

int Transform::childCount() const { return static_cast<int>(_owner->children().size()); }

Transform* Transform::GetChild(int index) const { return &_owner->children().at(static_cast<size_t>(index))->transform(); }

int Transform::GetSiblingIndex() const { return _owner->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { _owner->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { _owner->SetSiblingIndex(-1); }

} // namespace engine
