#pragma once
// Whether the world can touch the player. Switched off during camera shows and digging: with its
// collider off no zone sees it, and a kinematic body is not shoved by customers walking past.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Collider;
class Fields;
class RigidBody;
} // namespace engine

class PlayerInteraction : public engine::Component {
public:
    void EnableInteraction();
    void DisableInteraction();

    // Set-up from code (level data sets the same fields).
    void Configure(engine::Collider* collider, engine::RigidBody* body);

    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::RigidBody> _body;
};
