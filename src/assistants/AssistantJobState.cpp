/*
 * Ties a job to the time its state is enabled: enabling runs the Entered hook and then starts the
 * routine from Process, and disabling stops the routine and then runs Left. The helpers below are
 * what the jobs are built from: a walk that ends with the collider switched on, a check for a walk
 * already under way, and station locks held in the assistant's name. Jobs use the collider both to
 * be seen by stations and as a sign of arrival.
 */
#include "assistants/AssistantJobState.h"

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "core/LockedGameObject.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "stacks/StackPresenter.h"

void AssistantJobState::OnWake() {
    // The search starts at the state's own object and ends at the nearest ancestor with an
    // Assistant. A parent already set by the data or by Configure skips it, and the lookups below
    // likewise fill only empty references.
    for (engine::SceneObject* o = &object(); o && !_parent; o = o->parent()) _parent = o->GetComponent<Assistant>();
    Assistant* parent = _parent.Get();
    if (!parent) return;
    if (!_movement) _movement = parent->Movement();
    if (!_selfStack) _selfStack = parent->Stack();
    if (!_selfCollider) _selfCollider = parent->GetComponent<engine::Collider>();
}

void AssistantJobState::OnEnable() {
    // Entered comes first so that the job starts from a known collider state: DigGravesState
    // switches it off here and its routine later waits for it to come on.
    Entered();
    if (engine::Routine job = Process(); job.Valid()) _process = StartRoutine(std::move(job));
}

void AssistantJobState::OnDisable() {
    // The job must be stopped before Left releases its station, or it could go on using a station
    // that others may already take.
    StopRoutine(_process);
    Left();
}

bool AssistantJobState::ColliderOn() const {
    const engine::Collider* c = _selfCollider.Get();
    return c && c->enabled();
}

CharacterReferences* AssistantJobState::References() const {
    const Assistant* parent = _parent.Get();
    return parent ? parent->References() : nullptr;
}

void AssistantJobState::SetCollider(bool on) {
    if (engine::Collider* c = _selfCollider.Get()) c->SetEnabled(on);
}

void AssistantJobState::MoveAndSwitchOn(const glm::vec3& target) {
    // The walk is the state's: left before it arrives, the collider is not switched on under
    // whichever state is current by then.
    if (AIMovement* m = _movement.Get()) m->Move(target, this).OnComplete([this] { SetCollider(true); });
}

bool AssistantJobState::Heading(const glm::vec3& target) const {
    const AIMovement* m = _movement.Get();
    const engine::NavAgent* agent = m ? m->Agent() : nullptr;
    // A destination counts only while a path is pending or held; otherwise the answer is false and
    // the caller asks for a new walk.
    if (!agent || !(agent->pathPending() || agent->hasPath())) return false;
    // The destination is the target placed on the mesh: compared across the floor only.
    const glm::vec3& d = agent->destination();
    // For a target of (3, 0, 4) and a destination of (3.05, 0.2, 4) the offset is 0.05, so it is
    // the same walk; the 0.2 of height is ignored.
    return glm::length(glm::vec2(d.x - target.x, d.z - target.z)) < 0.1f;
}

void AssistantJobState::Reserve(LockedGameObject& station) const { station.Lock(_parent.Get()); }

void AssistantJobState::Release(LockedGameObject* station) const {
    if (station && station->Locked() == _parent.Get()) station->Unlock();
}

void AssistantJobState::Reflect(engine::Fields& f) {
    State::Reflect(f);
    f("_parent", _parent);
    f("_selfStack", _selfStack);
    f("_movement", _movement);
    f("_selfCollider", _selfCollider);
}

void AssistantJobState::Configure(Assistant* parent, StackPresenter* selfStack, AIMovement* movement,
                                  engine::Collider* selfCollider) {
    _parent = parent;
    _selfStack = selfStack;
    _movement = movement;
    _selfCollider = selfCollider;
}
