#pragma once
// An assistant with nothing to do stands near the wait point nearest to it (by straight distance;
// ties go to the earlier point), at a random spot within a unit of it, out of every station's sight:
// entering switches the collider off, leaving switches it on again.
//
// It walks there anew every frame (Move) unless it is already on its way there or has arrived, so a
// push from a passer-by is walked back without its path being planned sixty times a second.

#include <glm/glm.hpp>

#include "assistants/AssistantJobState.h"

class IdleState : public AssistantJobState {
public:
    const glm::vec3& Target() const { return _target; }

    void OnTick(float dt) override;

protected:
    // After the navigation agent is on and before the collider goes off. Empty here.
    virtual void Enabled() {}
    void Entered() override;
    void Left() override;

    glm::vec3 _target{0.f};
};
