/*
 * Sets the player's collider and its body's kinematic flag together. Both methods set fixed
 * states, so repeating a call is harmless.
 */
#include "player/PlayerInteraction.h"

#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void PlayerInteraction::EnableInteraction() {
    if (_collider) _collider->SetEnabled(true);
    if (_body) _body->SetKinematic(false);
}

void PlayerInteraction::DisableInteraction() {
    if (_collider) _collider->SetEnabled(false);
    // PlayerMovement::OnPhysicsTick returns early for a kinematic body, so the physics step
    // applies no walk either.
    if (_body) _body->SetKinematic(true);
}

void PlayerInteraction::Configure(engine::Collider* collider, engine::RigidBody* body) {
    _collider = collider;
    _body = body;
}

void PlayerInteraction::Reflect(engine::Fields& f) {
    f("_collider", _collider);
    f("_body", _body);
}
