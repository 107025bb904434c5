#include "customers/TakeCashDeskState.h"

#include "ai/AIMovement.h"
#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/PurchaseList.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

namespace {
// Metres from the wait point at which the walk to the desk counts as arrived.
constexpr float kAtTheDesk = 0.25f;
constexpr float kFollowInterval = 0.2f;
constexpr float kWaitPointSettled = 1.f;
} // namespace

void TakeCashDeskState::OnWake() {
    for (engine::SceneObject* o = &object(); o && !_parent; o = o->parent()) _parent = o->GetComponent<Customer>();
    if (_parent) {
        if (!_movement) _movement = _parent->Movement();
        if (!_selfStack) _selfStack = _parent->Stack();
    }
}

void TakeCashDeskState::OnEnable() {
    _desk.Reset();
    if (AIMovement* m = _movement.Get()) m->Enable();
    TryTakeDesk();
}

void TakeCashDeskState::TryTakeDesk() {
    Customer* self = _parent.Get();
    AIMovement* m = _movement.Get();
    if (!self || !m) return;
    CharacterReferences* references = self->References();
    CashDeskList* desks = references ? references->CashDesks() : nullptr;
    CashDesk* desk = desks ? desks->GetFreeDesk() : nullptr;
    if (!desk) {
        if (desks && !_waitingOn) {
            _waitingOn = desks;
            WaitForDesk(true);
        }
        return;
    }
    WaitForDesk(false);
    _desk = desk;
    engine::SceneObject* waitPoint = desk->Take(self);
    Listen(self->PurchaseList());
    const glm::vec3 target = waitPoint ? waitPoint->transform().position() : desk->transform().position();
    // Near enough is at the desk: the crowd can leave a walker a hand's breadth off its point for
    // good, and a customer that never arrives never lays its bodies down.
    WalkTo(target);
    StopRoutine(_following);
    if (waitPoint) _following = StartRoutine(FollowWaitPoint(engine::Ref<engine::SceneObject>(waitPoint), target));
}

void TakeCashDeskState::WalkTo(const glm::vec3& target) {
    if (AIMovement* m = _movement.Get()) m->Move(target, this).Within(kAtTheDesk).OnComplete([this] { OnArrived(); });
}

engine::Routine TakeCashDeskState::FollowWaitPoint(engine::Ref<engine::SceneObject> waitPoint, glm::vec3 walkingTo) {
    // A desk bought a moment ago is still growing into place, its wait point coming out from under
    // the counter as it does: a walk to where the point stood then would end on the counter, off
    // the floor, for good. The walk follows the point until it has stood still for a second.
    float still = 0.f;
    while (still < kWaitPointSettled) {
        co_await engine::Seconds(kFollowInterval);
        const engine::SceneObject* point = waitPoint.Get();
        const AIMovement* m = _movement.Get();
        if (!point || !m || m->Completed() || !isActiveAndEnabled()) co_return;
        const glm::vec3 at = point->transform().position();
        if (glm::distance(at, walkingTo) < 0.05f) {
            still += kFollowInterval;
            continue;
        }
        still = 0.f;
        walkingTo = at;
        WalkTo(at);
    }
}

void TakeCashDeskState::WaitForDesk(bool wait) {
    CashDeskList* desks = _waitingOn.Get();
    if (!desks) return;
    for (CashDesk* d : desks->Data()) {
        if (!d) continue;
        if (wait)
            d->BecameFree.Subscribe(this, &TakeCashDeskState::OnDeskFreed);
        else
            d->BecameFree.Unsubscribe(this, &TakeCashDeskState::OnDeskFreed);
    }
    if (wait)
        desks->Unlocked.Subscribe(this, &TakeCashDeskState::OnDeskUnlocked);
    else
        desks->Unlocked.Unsubscribe(this, &TakeCashDeskState::OnDeskUnlocked);
    if (!wait) _waitingOn.Reset();
}

void TakeCashDeskState::OnDeskFreed() { TryTakeDesk(); }

void TakeCashDeskState::OnDeskUnlocked(CashDesk* desk, bool, const std::string&) {
    // Subscribed ahead of the try, so that if another customer gets this desk first, its next
    // BecameFree still arrives here.
    if (desk) desk->BecameFree.Subscribe(this, &TakeCashDeskState::OnDeskFreed);
    TryTakeDesk();
}

void TakeCashDeskState::OnArrived() {
    Customer* self = _parent.Get();
    CashDesk* desk = _desk.Get();
    if (!self || !desk) return;
    if (AIMovement* m = _movement.Get())
        if (engine::SceneObject* waitPoint = desk->CustomerWaitPoint()) m->Look(waitPoint->transform().forward());
    if (StackPresenter* own = _selfStack.Get()) {
        std::vector<Stackable*> items = own->RemoveAll();
        const size_t placed = desk->Place(items);
        if (placed < items.size()) {
            for (size_t i = placed; i < items.size(); ++i)
                if (items[i] && own->CanAddToStack(items[i]->Type())) own->AddToStack(items[i]);
            StopListening();
            self->CreateNewPurchaseList(static_cast<int32_t>(placed));
            desk->OrderReplaced();
            Listen(self->PurchaseList());
        }
    }
    TookTable.Raise(self);
    if (PurchaseList* order = ListenedOrder(); order && order->Empty()) OnOrderEmpty();
}

void TakeCashDeskState::Listen(PurchaseList* order) {
    StopListening();
    if (!order) return;
    _listening = order->Serial();
    order->BecameEmpty.Subscribe(this, &TakeCashDeskState::OnOrderEmpty);
}

PurchaseList* TakeCashDeskState::ListenedOrder() const {
    const Customer* self = _parent.Get();
    PurchaseList* order = self ? self->PurchaseList() : nullptr;
    return order && _listening != 0 && order->Serial() == _listening ? order : nullptr;
}

void TakeCashDeskState::StopListening() {
    // An order the customer has replaced took its subscribers with it.
    if (PurchaseList* order = ListenedOrder())
        order->BecameEmpty.Unsubscribe(this, &TakeCashDeskState::OnOrderEmpty);
    _listening = 0;
}

void TakeCashDeskState::OnOrderEmpty() {
    StopListening();
    // Stays set until the goods are collected, so a second empty order in that time starts no
    // second routine.
    if (_leaving) return;
    _leaving = true;
    StartRoutine(LeaveDesk());
}

engine::Routine TakeCashDeskState::LeaveDesk() {
    co_await engine::Seconds(kDelayBeforeTaking);
    if (CashDesk* desk = _desk.Get()) {
        std::vector<engine::Ref<Stackable>> items;
        for (Stackable* item : desk->TakeAllItems())
            items.emplace_back(item);
        for (const engine::Ref<Stackable>& ref : items) {
            // Gone while we waited for it (burnt, merged, cleared with the desk): nothing to take.
            Stackable* item = ref.Get();
            if (!item || item->IsDestroying()) continue;
            StackPresenter* own = _selfStack.Get();
            if (own && own->CanAddToStack(item->Type()))
                own->AddToStack(item);
            else
                engine::Destroy(&item->object()); // nowhere to go: not left lying about the desk
            co_await engine::Seconds(kDelayBetweenItems);
        }
    }
    _leaving = false;
    TookAllItems.Raise();
    if (CashDesk* d = _desk.Get()) d->Leave();
}

void TakeCashDeskState::OnDisable() {
    // A leaving routine already under way keeps running (disabling does not stop it).
    StopListening();
    WaitForDesk(false);
    StopRoutine(_following);
}

void TakeCashDeskState::Reflect(engine::Fields& f) {
    State::Reflect(f);
    f("_parent", _parent);
    f("_movement", _movement);
    f("_selfStack", _selfStack);
}

void TakeCashDeskState::Configure(Customer* parent, AIMovement* movement, StackPresenter* selfStack) {
    _parent = parent;
    _movement = movement;
    _selfStack = selfStack;
}
