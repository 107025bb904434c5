#include "ai/AIMovement.h"

#include <algorithm>
#include <limits>

#include "ai/AvoidancePrioritySettings.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

void AIMovement::OnWake() {
    SetEnabled(false);
    _completed = false;
    _agent = GetComponent<engine::NavAgent>();
    ApplySpeed(1.f);
    if (_agent)
        if (AvoidancePrioritySettings* priorities = AvoidancePrioritySettings::Instance())
            priorities->SetPriority(*_agent);
}

AIMovement& AIMovement::Move(const glm::vec3& target, const engine::Component* owner) {
    _completeAction = nullptr;
    _owner = owner;
    _owned = owner != nullptr;
    _reach = 0.f;
    _stillReach = 0.f;
    _target = target;
    _completed = false;
    // A walk turns the character toward where it goes; a turn still under way would fight it.
    _look.Kill();
    if (_agent) {
        _agent->ResetPath();
        _agent->SetDestination(target);
    }
    SetEnabled(true);
    return *this;
}

AIMovement& AIMovement::OnComplete(std::function<void()> completeAction) {
    if (!_owned)
        throw engine::InvalidOperationException("AIMovement::OnComplete on " + Describe() +
                                                ": the walk has no owner to drop the callback with; "
                                                "start it with Move(target, owner)");
    _completeAction = std::move(completeAction);
    return *this;
}

AIMovement& AIMovement::Within(float reach) {
    _reach = reach > 0.f ? reach : 0.f;
    return *this;
}

AIMovement& AIMovement::WithinOnceStill(float reach) {
    _stillReach = reach > 0.f ? reach : 0.f;
    return *this;
}

void AIMovement::Stop() {
    _completeAction = nullptr;
    _owner.Reset();
    _owned = false;
    _reach = 0.f;
    _stillReach = 0.f;
    if (_agent) _agent->ResetPath();
}

void AIMovement::StopWalkOf(const engine::Component* owner) {
    if (!owner || !_owned || _owner.Raw() != owner) return;
    EndWalk();
}

void AIMovement::EndWalk() {
    Stop();
    SetEnabled(false);
}

bool AIMovement::WithinReach() const {
    if (_reach <= 0.f && _stillReach <= 0.f) return false;
    const glm::vec3 at = transform().position();
    const engine::NavAgent* agent = _agent.Get();
    float off = glm::length(glm::vec2(at.x - _target.x, at.z - _target.z));
    // A spot off the floor is walked to the floor's nearest point: that is where reach counts from.
    if (agent && !agent->pathPending()) {
        const glm::vec3& placed = agent->destination();
        off = std::min(off, glm::length(glm::vec2(at.x - placed.x, at.z - placed.z)));
    }
    if (off <= _reach) return true;
    if (off > _stillReach) return false;
    const glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.f);
    return glm::length(glm::vec2(v.x, v.z)) < kStalledSpeed;
}

bool AIMovement::OwnerPresent() const {
    const engine::Component* owner = _owner.Get();
    return owner && owner->isActiveAndEnabled() && !owner->IsDestroying();
}

void AIMovement::Enable() {
    if (_agent) _agent->SetEnabled(true);
}

void AIMovement::Disable() {
    if (_agent) _agent->SetEnabled(false);
}

void AIMovement::Warp(const glm::vec3& position) {
    if (_agent)
        _agent->Warp(position);
    else
        transform().SetPosition(position);
}

void AIMovement::SetPriority(int value) {
    if (_agent) _agent->SetAvoidancePriority(value);
}

void AIMovement::Look(const glm::vec3& direction) {
    _look.Kill();
    engine::Transform& t = transform();
    _look = engine::Tweens::LookAt(t, t.position() + direction, kLookDuration);
}

void AIMovement::OnModificationUpdate(float value) {
    _speedRate = value;
    ApplySpeed(1.f);
}

void AIMovement::SetBonusSpeedRate(float rate) {
    if (rate <= 0.f) throw engine::ArgumentOutOfRangeException("rate");
    ApplySpeed(rate);
}

void AIMovement::ApplySpeed(float bonus) {
    if (_agent) _agent->SetSpeed(_speedRate * Speed * bonus);
}

float AIMovement::NormalizedSpeed() const {
    return _agent ? glm::length(_agent->velocity()) / kNormalSpeed : 0.f;
}

float AIMovement::RemainingDistance() const {
    return _agent ? _agent->remainingDistance() : 0.f;
}

float AIMovement::CalculateRemainingDistance() const {
    if (!_agent) return 0.f;
    const auto& corners = _agent->corners();
    float sum = 0.f;
    for (size_t i = 1; i < corners.size(); ++i)
        sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

void AIMovement::OnTick(float /*dt*/) {
    engine::NavAgent* agent = _agent.Get();
    if (!agent) return;
    // An owner that was switched off or went without stopping its walk: the walk ends here, and
    // the character stands instead of finishing an errand nobody waits for.
    if (_owned && !OwnerPresent()) {
        EndWalk();
        return;
    }
    if (!WithinReach()) {
        // The distance first: on most frames of a walk it is all there is to ask (it reads infinity
        // while the path is pending), and the path's own checks follow only near the end.
        const float threshold = agent->stoppingDistance() + std::numeric_limits<float>::denorm_min();
        if (!(agent->remainingDistance() < threshold)) return;
        if (agent->pathPending() || agent->pathStatus() == engine::NavPathStatus::Invalid ||
            agent->corners().empty())
            return;
    }
    // Taken out, marked and switched off before it runs: a callback that starts the next walk
    // keeps that walk (and its own callback) instead of having them cleared behind it. The owner is
    // asked first, as the mover may be its own owner and switches itself off here.
    std::function<void()> action = std::move(_completeAction);
    _completeAction = nullptr;
    const bool ownerPresent = !_owned || OwnerPresent();
    _owner.Reset();
    _owned = false;
    // A walk that ends within its reach stops there instead of pushing on into the crowd.
    if (_reach > 0.f || _stillReach > 0.f) agent->ResetPath();
    _reach = 0.f;
    _stillReach = 0.f;
    _completed = true;
    SetEnabled(false);
    if (action && ownerPresent) action();
}

void AIMovement::Reflect(engine::Fields& f) {
    f("Speed", Speed);
    f("_speedRate", _speedRate);
}
