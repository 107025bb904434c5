#pragma once
// A capsule around `center` along a local axis (y by default, as a standing character).
// `height` is end to end, caps included; a height below 2 * radius makes it a sphere. Under scale
// the height follows the axis' scale and the radius the larger of the other two.

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    void Reflect(Fields& f) {
        Collider::Reflect(f);
        f("_radius", _radius);
        f("_height", _height);
        f("_direction", _direction);
    }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    float height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    // 0 x, 1 y, 2 z.
    int direction() const { return _direction; }
    void SetDirection(int axis) {
        if (axis < 0 || axis > 2) throw ArgumentOutOfRangeException("axis");
        _direction = axis;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center();
        s.radius = _radius;
        s.height = _height < 2.f * _radius ? 2.f * _radius : _height;
        s.axis = _direction;
        return s;
    }

private:
    float _radius = 0.5f;
    float _height = 2.f;
    int _direction = 1;
};

} // namespace engine
