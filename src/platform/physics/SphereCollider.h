#pragma once
// A sphere around `center`. Under non-uniform scale the radius follows the largest scale axis.

#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void Reflect(Fields& f) {
        Collider::Reflect(f);
        f("_radius", _radius);
    }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center();
        s.radius = _radius;
        return s;
    }

private:
    float _radius = 0.5f;
};

} // namespace engine
