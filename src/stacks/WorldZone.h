#pragma once
// Areas on the floor that hand out random points (customer spawn spots).

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

class WorldZone : public engine::Component {
public:
    virtual glm::vec3 GetPoint() = 0;
};

// A `_size.x` by `_size.y` rectangle on the floor (x by z), centred on the object, at its height.
class SquareZone : public WorldZone {
public:
    glm::vec3 GetPoint() override;
    void Reflect(engine::Fields& f);
    void SetSize(glm::vec2 size) { _size = size; }

protected:
    glm::vec2 _size{1.f, 1.f};
};
