#pragma once
// What every assistant state shares: its assistant, stack, mover and the collider through which
// stations see it, and the job routine (`_process`) that runs while the state is current - started
// when the state is enabled, stopped wherever it stands when it is disabled, after which Left()
// hands back what the job had reserved.
//
// A reservation is released only while the assistant still holds it: the station may have been
// released and taken by someone else in the meantime (a clearing frees its graves), and that
// holder's claim must survive our leaving.
//
// When the data leaves `_parent`, `_selfStack`, `_movement` or `_selfCollider` out, they are found
// on the assistant the state sits under (its capsule on the root is the collider).

#include <glm/glm.hpp>

#include "ai/State.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class AIMovement;
class Assistant;
class CharacterReferences;
class LockedGameObject;
class StackPresenter;
namespace engine {
class Collider;
class Fields;
} // namespace engine

class AssistantJobState : public State {
public:
    Assistant* Parent() const { return _parent.Get(); }
    bool ColliderOn() const;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    using State::Configure;
    void Configure(Assistant* parent, StackPresenter* selfStack, AIMovement* movement, engine::Collider* selfCollider);

protected:
    // The job; an empty routine for states that work in their hooks instead.
    virtual engine::Routine Process() { return {}; }
    // Before the routine starts / after it was stopped.
    virtual void Entered() {}
    virtual void Left() {}

    CharacterReferences* References() const;
    void SetCollider(bool on);
    // Walks to `target` and switches the collider on when there.
    void MoveAndSwitchOn(const glm::vec3& target);
    // The navigation agent is planning or following a path to (about) `target`, or has arrived there.
    // Asking again for the walk it is already on would only throw its path away and plan it anew.
    bool Heading(const glm::vec3& target) const;
    // Lock with this assistant as holder; Release unlocks only what this assistant still holds.
    void Reserve(LockedGameObject& station) const;
    void Release(LockedGameObject* station) const;

    engine::Ref<Assistant> _parent;
    engine::Ref<StackPresenter> _selfStack;
    engine::Ref<AIMovement> _movement;
    engine::Ref<engine::Collider> _selfCollider;
    engine::RoutineHandle _process;
};
