#pragma once
// A customer at a cash desk. On entry it takes the first free desk and walks to its wait point; on
// arrival it faces the desk, lays its bodies on the coffin places (TookTable) and waits. When the
// order becomes empty it waits 1.5 s, has the desk charge it and hand over everything, takes the
// items one every 0.25 s, raises TookAllItems and frees the desk. Once started, that leaving runs to
// its end even if the state is left.
//
// Where the rules leave it open:
//  - Bodies beyond the desk's coffin places stay on the customer's stack, and its order is made
//    again for the bodies laid down, so the desk can always be served to the end.
//  - An order that is empty on arrival (nothing orderable, no bodies) is complete at once: the
//    customer pays nothing, takes nothing and frees the desk.
//  - With no free desk on entry it stands where it is and takes the next desk that becomes free
//    or is bought. (With several shop queues the heads of two queues may both answer one free
//    desk; the one that comes second waits here instead of being stuck without a desk.)
//
// The walk to the desk is the state's own: leaving the state stops it and drops its arrival. It
// follows the wait point while a desk just bought grows into place. The
// leaving routine outlives the state but not what it hands over: the desk and each item are held
// by Ref across its waits, so a desk or an item that went meanwhile is skipped. The order listened
// to is known by its Serial and found again on the customer, never kept as a pointer: orders reuse
// each other's memory.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "ai/State.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class AIMovement;
class CashDesk;
class CashDeskList;
class Customer;
class PurchaseList;
class StackPresenter;
namespace engine {
class SceneObject;
}

class TakeCashDeskState : public State {
public:
    static constexpr float kDelayBeforeTaking = 1.5f;
    static constexpr float kDelayBetweenItems = 0.25f;

    engine::Event<> TookAllItems;
    engine::Event<Customer*> TookTable;

    CashDesk* Desk() const { return _desk.Get(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(Customer* parent, AIMovement* movement, StackPresenter* selfStack);

protected:
    engine::Ref<Customer> _parent;
    engine::Ref<AIMovement> _movement;
    engine::Ref<StackPresenter> _selfStack;
    engine::Ref<CashDesk> _desk;

private:
    void TryTakeDesk();
    void WalkTo(const glm::vec3& target);
    engine::Routine FollowWaitPoint(engine::Ref<engine::SceneObject> waitPoint, glm::vec3 walkingTo);
    void OnDeskFreed();
    void OnDeskUnlocked(CashDesk* desk, bool onLoad, const std::string& guid);
    void WaitForDesk(bool wait);
    void OnArrived();
    void OnOrderEmpty();
    void Listen(PurchaseList* order);
    void StopListening();
    // The order listened to, while it is still the customer's current one.
    PurchaseList* ListenedOrder() const;
    engine::Routine LeaveDesk();

    uint64_t _listening = 0; // Serial of the order whose BecameEmpty we hear; 0: none
    bool _leaving = false;
    engine::RoutineHandle _following; // the walk following a desk's wait point while it settles
    engine::Ref<CashDeskList> _waitingOn; // the list whose desks we wait for, while waiting
};
