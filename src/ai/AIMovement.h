#pragma once
// Walks a character on the navigation mesh through the NavAgent on the same object, and tells the
// state that asked when the walk has arrived.
//
//   _movement->Move(slot).OnComplete([this] { Arrived(); });
//
// The component is switched on by Move and off again on arrival, so its per-frame arrival check
// only runs while a move is under way. The callback fires at most once per Move; a Move before
// arrival drops the callback of the move before it.
//
// Arrival: the path is planned and valid and has corners, and the remaining distance is below the
// agent's stopping distance plus the smallest positive float, summed in 32-bit floats - for any
// positive stopping distance that sum is the stopping distance itself, and with a stopping distance
// of 0 a remaining distance of exactly 0 arrives.
//
// Switching the agent itself on and off (Enable/Disable) is separate from this component's own
// enabled flag: states enable navigation while the character walks and switch it off while it
// stands in a queue.

#include <functional>

#include <glm/glm.hpp>

#include "core/IModificationListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Fields;
class NavAgent;
} // namespace engine

class AIMovement : public engine::Component, public Kestrum::Model::IModificationListener<float> {
public:
    // NormalizedSpeed divides by this, whatever Speed is.
    static constexpr float kNormalSpeed = 5.f;
    // How long Look takes, seconds.
    static constexpr float kLookDuration = 1.f;

    // Starts a walk to `target`; the previous walk's callback is dropped.
    AIMovement& Move(const glm::vec3& target);
    // The callback of the current walk, replacing any set before.
    AIMovement& OnComplete(std::function<void()> completeAction);
    // Drops the callback and the agent's path.
    void Stop();
    // The navigation agent itself on / off.
    void Enable();
    void Disable();
    void Warp(const glm::vec3& position);
    void SetPriority(int value);
    // Turns to face along `direction` over a second (a rotation tween toward own position +
    // direction).
    void Look(const glm::vec3& direction);

    // The assistant speed upgrade.
    void OnModificationUpdate(float value) override;
    // Agent speed = upgrade rate x Speed x rate, for this walk only (rate is not kept). Throws
    // ArgumentOutOfRangeException("rate") for a rate of 0 or less and leaves the speed as it was.
    void SetBonusSpeedRate(float rate);

    // Agent velocity length / 5.
    float NormalizedSpeed() const;
    float RemainingDistance() const;
    // Sum of the straight legs between the path's corners; 0 with fewer than two corners.
    float CalculateRemainingDistance() const;
    bool Completed() const { return _completed; }
    engine::NavAgent* Agent() const { return _agent.Get(); }

    float Speed = 5.f;

    // Creation: switches itself off, sets the agent speed and takes an avoidance priority.
    void OnWake() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    void ApplySpeed(float bonus);

    float _speedRate = 1.f;
    engine::Ref<engine::NavAgent> _agent;
    std::function<void()> _completeAction;
    bool _completed = false;
    engine::TweenHandle _look;
};
