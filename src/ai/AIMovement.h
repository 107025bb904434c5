#pragma once
// Walks a character on the navigation mesh through the NavAgent on the same object, and tells the
// state that asked when the walk has arrived.
//
//   _movement->Move(slot, this).OnComplete([this] { Arrived(); });
//
// The component is switched on by Move and off again on arrival, so its per-frame arrival check
// only runs while a move is under way. The callback fires at most once per Move; a Move before
// arrival drops the callback of the move before it.
//
// A walk belongs to the component that asked for it (its owner, normally a state). The callback
// captures the owner, so it runs only while the owner is enabled and not being destroyed: once the
// owner is switched off or goes, the walk is stopped where it stands and the callback dropped
// (StopWalkOf does it at once; the arrival check does it on its next frame in any case). A state
// that was left therefore never hears of a walk it no longer cares about, and its character does
// not keep walking to where the old state meant to go.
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

    // Starts a walk to `target` on behalf of `owner` (none: a walk nobody answers for); the
    // previous walk and its callback are dropped.
    AIMovement& Move(const glm::vec3& target, const engine::Component* owner = nullptr);
    // The callback of the current walk, replacing any set before. Throws InvalidOperationException
    // when the walk has no owner: nothing could drop the callback once its captures have gone.
    AIMovement& OnComplete(std::function<void()> completeAction);
    // The current walk also arrives once the character stands within `reach` metres of its target,
    // measured straight across the floor, whatever the agent's stopping distance and whatever its
    // path is doing: where a crowd shares one destination nobody can stand on the very point, and
    // an agent the crowd keeps pushing off its corridor may be replanning (its remaining distance
    // unknown) for as long as it is pushed. A target off the floor is walked to the floor's nearest
    // point, and reach counts from there too. Reset by the next Move.
    AIMovement& Within(float reach);
    // The walk also ends once the character has come to a halt (below kStalledSpeed, metres a
    // second) within `reach` of its target: the next in a queue leans on a customer, which then
    // never stands on the very point of its place, and the crowd may steer it to a standstill a
    // few centimetres short with its path never reporting the last of them. Walking on, it still
    // goes to the very spot. Reset by the next Move.
    AIMovement& WithinOnceStill(float reach);
    static constexpr float kStalledSpeed = 0.05f;
    // Drops the callback and the agent's path.
    void Stop();
    // Stops the current walk (path, callback, arrival check) when `owner` asked for it; another's
    // walk is left alone.
    void StopWalkOf(const engine::Component* owner);
    // Who asked for the current walk; none once it arrived or stopped, or when nobody did.
    const engine::Component* WalkOwner() const { return _owner.Get(); }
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
    // The owner still wants to hear of its walk.
    bool OwnerPresent() const;
    bool WithinReach() const;
    void EndWalk();

    float _speedRate = 1.f;
    engine::Ref<engine::NavAgent> _agent;
    std::function<void()> _completeAction;
    engine::Ref<const engine::Component> _owner;
    bool _owned = false;  // the walk was asked for by an owner (which may have gone since)
    float _reach = 0.f;   // metres; arrival radius round _target of the current walk, 0: none
    float _stillReach = 0.f; // metres; arrival radius once the walker stands still, 0: none
    glm::vec3 _target{0.f};
    bool _completed = false;
    engine::TweenHandle _look;
};
