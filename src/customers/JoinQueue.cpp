/*
 * Takes a customer into a queue and out again. Entry enqueues the customer first and then walks it
 * to the position the queue reports for it; arrival turns it and clears its intention.
 * _customerQueue ties the steps together: set on entry, read by each walk and arrival, emptied on
 * exit.
 */
#include "customers/JoinQueue.h"

#include "ai/AIMovement.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"

namespace {
// The search starts at the object itself, so the nearest match going up wins.
template <class T> T* FindUp(engine::SceneObject* o) {
    for (; o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}
} // namespace

void JoinQueue::OnWake() {
    if (!_parent) _parent = FindUp<Customer>(&object());
}

AIMovement* JoinQueue::Movement() const { return _parent ? _parent->Movement() : nullptr; }

void JoinQueue::OnEnable() {
    if (AIMovement* m = Movement()) m->Enable();
    Customer* self = _parent.Get();
    if (self) {
        for (const auto& q : Queues()) {
            CustomerQueue* queue = q.Get();
            if (!queue || !queue->NotFull()) continue;
            _customerQueue = queue;
            // Enqueue comes before GoToSlot, which asks the queue for the position of this very
            // customer.
            queue->Enqueue(self);
            GoToSlot();
            UpdateIntention(JoinQueueIntention());
            // At the head nobody ahead can leave, so there is no later walk to follow.
            if (queue->Peek() != self) {
                queue->FirstCustomerChanged.Subscribe(this, &JoinQueue::OnFirstCustomerChanged);
                _following = true;
            }
            break;
        }
    }
    Enable();
}

void JoinQueue::OnDisable() {
    if (CustomerQueue* queue = _customerQueue.Get()) {
        Customer* self = _parent.Get();
        if (queue->Contains(self)) {
            if (queue->Peek() == self)
                queue->Dequeue();
            else
                queue->Remove(self);
        }
        if (AIMovement* m = Movement()) m->Disable();
        // _following keeps this paired with the subscription, which a customer that joined at the
        // head never made.
        if (_following) queue->FirstCustomerChanged.Unsubscribe(this, &JoinQueue::OnFirstCustomerChanged);
        _following = false;
        _customerQueue.Reset();
        UpdateIntention(IntentionType::NullIntention);
        Disable();
    }
}

void JoinQueue::GoToSlot() {
    AIMovement* m = Movement();
    CustomerQueue* queue = _customerQueue.Get();
    if (!m || !queue) return;
    // In its place once it stands still a hand's breadth from it: the next in line leans on it.
    m->Move(queue->GetPosition(_parent.Get()), this).WithinOnceStill(kAtTheSlot).OnComplete([this] { OnArrivedAtSlot(); });
}

// Runs after every completed walk, so JoinedQueue can be called again each time the customer moves
// up.
void JoinQueue::OnArrivedAtSlot() {
    if (CustomerQueue* queue = _customerQueue.Get())
        if (AIMovement* m = Movement()) m->Look(-queue->transform().forward());
    UpdateIntention(IntentionType::NullIntention);
    JoinedQueue();
}

void JoinQueue::OnFirstCustomerChanged(Customer* /*head*/) { GoToSlot(); }

void JoinQueue::Reflect(engine::Fields& f) {
    State::Reflect(f);
    f("_parent", _parent);
}
