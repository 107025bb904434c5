#pragma once
// Marks the ground of a grave (what characters stand on); no behaviour of its own.

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

class GraveGround : public engine::Component {
public:
    void Reflect(engine::Fields&) {}
};
