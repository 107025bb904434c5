#pragma once
// A creature customer in the graveyard queue. The head of the line visits graves: it reserves the
// first empty grave, walks to its place point, faces the pit and lets the grave's input zones take
// a coffin and a tombstone from its stack; a second after the first item has gone it steps back
// (its collider off, so the zones stop seeing it) and releases the grave. It goes on to the next
// empty grave while one is left, and otherwise waits at the head slot for the next grave to open.
// It keeps the head of the line all that time, so the customer behind it starts only once it has
// left the state.
//
// A grave is reserved before the walk and released on every way out: after the hand-over, at the
// end of each visit, and when the state ends (also when the customer is destroyed mid-visit). A
// release only clears a reservation that is still this customer's: once handed back, the grave
// may already be someone else's (a digging assistant's), and that is not ours to undo.
//
// The grave routine starts when the customer becomes head: at the end of the entry when it joined
// an empty line, on the head change otherwise. Both come after the queue state's own walk to the
// slot, so the walk to a grave is the one that is kept.

#include <cstdint>
#include <vector>

#include "customers/JoinQueue.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class Grave;
class GravesContainer;
class StackPresenter;
namespace engine {
class Collider;
}

class JoinGraveyardQueue : public JoinQueue {
public:
    // Metres off a grave's place at which a customer that has come to a halt stands at it: well
    // inside the grave's zones, which are 1.4 m across.
    static constexpr float kAtTheGrave = 0.5f;

    // The grave in use, none when none.
    Grave* CurrentGrave() const { return _grave.Get(); }
    bool Processing() const { return IsRunning(_processing); }

    void OnWake() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::Collider* selfCollider, StackPresenter* selfStack);

protected:
    const std::vector<engine::Ref<CustomerQueue>>& Queues() override;
    IntentionType JoinQueueIntention() const override { return IntentionType::GoToGrave; }
    void Enable() override;
    void Disable() override;

private:
    void OnFirstCustomerChanged(Customer* customer);
    engine::Routine GraveRoutine();
    void StartWalk(glm::vec3 target, float reach);
    GravesContainer* Graves() const;
    void SetSelfCollider(bool on);
    void ReleaseGrave();

    engine::Ref<engine::Collider> _selfCollider;
    engine::Ref<StackPresenter> _selfStack;
    engine::RoutineHandle _processing;
    engine::Ref<Grave> _grave;

    std::vector<engine::Ref<CustomerQueue>> _queues; // the one graveyard queue
    engine::Ref<CustomerQueue> _listening;            // whose head changes we follow
    bool _arrived = false;                            // the current walk has arrived
};
