#include "assistants/IdleState.h"

#include <limits>

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Random.h"

void IdleState::Entered() {
    const Assistant* parent = _parent.Get();
    const glm::vec3 self = parent ? parent->transform().position() : transform().position();
    const engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    if (parent)
        for (const auto& point : parent->WaitPoints) {
            const engine::SceneObject* p = point.Get();
            if (!p) continue;
            // Strictly closer, so that a tie keeps the earlier point.
            const float d = glm::distance(p->transform().position(), self);
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
    const glm::vec2 spread = engine::Random::Shared().InsideUnitCircle();
    // With no wait point at all it stays about where it is.
    _target = (nearest ? nearest->transform().position() : self) + glm::vec3(spread.x, 0.f, spread.y);
    if (AIMovement* m = _movement.Get()) m->Enable();
    Enabled();
    SetCollider(false);
}

void IdleState::OnTick(float /*dt*/) {
    // Walked anew every frame in effect: a walk already on its way there is kept rather than
    // planned again (the crowd walks a pushed agent back to its destination by itself).
    if (AIMovement* m = _movement.Get(); m && !Heading(_target)) m->Move(_target, this);
}

void IdleState::Left() { SetCollider(true); }
