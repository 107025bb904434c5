/*
 * Runs the head customer's visits to graves on top of the base queue state. Enable subscribes to
 * head changes, and becoming head starts GraveRoutine, which reserves a grave, walks there, waits
 * for the stack to change and releases it, over and over. The routine polls _arrived, set by the
 * walk's completion, and _grave, which Disable also uses to release a reservation cut short.
 */
#include "customers/JoinGraveyardQueue.h"

#include "ai/AIMovement.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "stacks/StackPresenter.h"

void JoinGraveyardQueue::OnWake() {
    JoinQueue::OnWake();
    if (Customer* self = Parent()) {
        // Only empty references are filled, so what data or Configure has set stays.
        if (!_selfCollider) _selfCollider = self->object().GetComponent<engine::Collider>();
        if (!_selfStack) _selfStack = self->Stack();
    }
}

const std::vector<engine::Ref<CustomerQueue>>& JoinGraveyardQueue::Queues() {
    Customer* self = Parent();
    CharacterReferences* references = self ? self->References() : nullptr;
    CustomerQueue* queue = references ? references->GraveyardQueue() : nullptr;
    // Reassigned in place: after the first entry this allocates nothing.
    _queues.clear();
    if (queue) _queues.emplace_back(queue);
    return _queues;
}

GravesContainer* JoinGraveyardQueue::Graves() const {
    Customer* self = Parent();
    CharacterReferences* references = self ? self->References() : nullptr;
    return references ? references->GravesContainer() : nullptr;
}

void JoinGraveyardQueue::Enable() {
    if (CustomerQueue* queue = JoinedCustomerQueue()) {
        (_listening = queue)->FirstCustomerChanged.Subscribe(this, &JoinGraveyardQueue::OnFirstCustomerChanged);
        // Joining an empty line made it head inside Enqueue, before this subscription.
        if (queue->Peek() == Parent()) OnFirstCustomerChanged(Parent());
    }
    SetSelfCollider(false);
}

void JoinGraveyardQueue::Disable() {
    // The order matters: unsubscribing first means no head change can start another routine during
    // the shutdown, and stopping the routine before the release keeps it from using the grave
    // afterwards. ReleaseGrave reads _grave, so the reset comes last.
    if (CustomerQueue* queue = _listening.Get())
        queue->FirstCustomerChanged.Unsubscribe(this, &JoinGraveyardQueue::OnFirstCustomerChanged);
    _listening.Reset();
    SetSelfCollider(true);
    StopRoutine(_processing);
    ReleaseGrave();
    _grave.Reset();
}

void JoinGraveyardQueue::OnFirstCustomerChanged(Customer* customer) {
    // The event reports whoever is head now, so other customers are ignored. The running check
    // prevents a second routine, which would overwrite _grave and lose track of the first
    // reservation.
    if (customer != Parent() || IsRunning(_processing)) return;
    _processing = StartRoutine(GraveRoutine());
}

engine::Routine JoinGraveyardQueue::GraveRoutine() {
    // Only what is looked up again after each wait is used after it: the grave (a Ref, as it may
    // be bought away or destroyed while we walk), the queue and the mover.
    const engine::Ref<Customer> self = Parent();
    if (!self || !Movement() || !JoinedCustomerQueue()) co_return;
    // Read once, while this customer heads the line, and reused after each visit as the place to
    // return to.
    const glm::vec3 waitingPoint = JoinedCustomerQueue()->GetPosition(self.Get());
    while (enabled()) {
        co_await engine::Until([this] {
            GravesContainer* graves = Graves();
            return graves && graves->HasEmptyGrave();
        });
        GravesContainer* graves = Graves();
        if (!self || !graves || !graves->HasEmptyGrave()) continue;
        Grave& taken = graves->TakeEmptyGrave();
        // Remembered and locked before the first step, so that Disable can find and free the grave
        // even if the walk is cut short.
        _grave = &taken;
        taken.Lock(self.Get());

        SetSelfCollider(false);
        if (AIMovement* movement = Movement()) movement->Enable();
        StackPresenter* stack = _selfStack.Get();
        // Counted before the walk and compared after it. With 2 items carried, the visit goes on
        // once the count is no longer 2.
        const int32_t carried = stack ? stack->Count() : 0;
        // With no place point there is no walk; the customer waits for the hand-over where it
        // stands.
        if (engine::Transform* place = taken.PlacePoint()) {
            StartWalk(place->position(), kAtTheGrave);
            // The Ref empties if the grave is destroyed, which ends the wait; the place point is
            // then looked up again, as the earlier pointer may be stale.
            co_await engine::Until([this] { return _arrived || !_grave; });
            const Grave* grave = _grave.Get();
            if (engine::Transform* point = grave ? grave->PlacePoint() : nullptr)
                if (AIMovement* movement = Movement()) movement->Look(point->forward());
        }
        // The heading icon goes away for the hand-over, and the collider comes on so that the
        // grave's zones can notice the customer.
        UpdateIntention(IntentionType::NullIntention);
        SetSelfCollider(true);

        co_await engine::Until([this, carried] {
            const StackPresenter* s = _selfStack.Get();
            // Losing the grave ends this wait too, since its zones could no longer take anything.
            // A missing stack counts as 0, as it did when carried was read.
            return !_grave || (s ? s->Count() : 0) != carried;
        });
        co_await engine::Seconds(1.f);
        SetSelfCollider(false);
        ReleaseGrave();

        // With another empty grave left, the walk back is skipped and the loop goes straight on to
        // it.
        if (GravesContainer* left = Graves(); !left || !left->HasEmptyGrave()) {
            StartWalk(waitingPoint, kAtTheSlot);
            // Back to the head of the line, unless a grave opens on the way (a clearing).
            co_await engine::Until([this] {
                GravesContainer* graves = Graves();
                return _arrived || (graves && graves->HasEmptyGrave());
            });
            if (CustomerQueue* q = JoinedCustomerQueue())
                if (AIMovement* movement = Movement()) movement->Look(-q->transform().forward());
        }
        // The lock was given up before the walk back; this only drops the reference. If the state
        // ends in between, Disable calls ReleaseGrave again, and its owner check leaves a grave
        // locked by someone else alone.
        _grave.Reset();
    }
}

void JoinGraveyardQueue::StartWalk(glm::vec3 target, float reach) {
    // Cleared before the move begins; a true left from the previous walk would end the next wait
    // at once.
    _arrived = false;
    if (AIMovement* movement = Movement())
        movement->Move(target, this).WithinOnceStill(reach).OnComplete([this] { _arrived = true; });
}

void JoinGraveyardQueue::SetSelfCollider(bool on) {
    if (engine::Collider* collider = _selfCollider.Get()) collider->SetEnabled(on);
}

void JoinGraveyardQueue::ReleaseGrave() {
    Grave* grave = _grave.Get();
    // Locked() is compared with the customer as an engine::Object, the type the lock holder is
    // checked against. No grave, or one already destroyed, means nothing to do.
    if (grave && grave->Locked() == static_cast<engine::Object*>(Parent())) grave->Unlock();
}

void JoinGraveyardQueue::Reflect(engine::Fields& f) {
    JoinQueue::Reflect(f);
    f("_selfCollider", _selfCollider);
    f("_selfStack", _selfStack);
}

void JoinGraveyardQueue::Configure(engine::Collider* selfCollider, StackPresenter* selfStack) {
    _selfCollider = selfCollider;
    _selfStack = selfStack;
}
