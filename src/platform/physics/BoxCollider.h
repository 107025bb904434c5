#pragma once
// An oriented box: `size` is the full edge length along each local axis, around `center`.

#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return _size; }
    void Reflect(Fields& f) {
        Collider::Reflect(f);
        f("_size", _size);
    }
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center();
        s.size = _size;
        return s;
    }

private:
    glm::vec3 _size{1.f};
};

} // namespace engine
