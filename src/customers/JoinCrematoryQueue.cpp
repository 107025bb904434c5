/*
 * Gives the base queue state its one crematory queue and works the hand-over zone by switching the
 * trigger's object on and off. The zone is shut at wake, opened by JoinedQueue and shut again by
 * Disable, while Enable turns off the customer's own collider.
 */
#include "customers/JoinCrematoryQueue.h"

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "stacks/StackPresenterTrigger.h"

void JoinCrematoryQueue::OnWake() {
    JoinQueue::OnWake();
    // A collider set through data or Configure is kept; the customer's own is only the fallback.
    if (!_selfCollider)
        if (Customer* self = Parent()) _selfCollider = self->object().GetComponent<engine::Collider>();
    SetHandOver(false);
}

const std::vector<engine::Ref<CustomerQueue>>& JoinCrematoryQueue::Queues() {
    Customer* self = Parent();
    CharacterReferences* references = self ? self->References() : nullptr;
    CustomerQueue* queue = references ? references->CrematoryQueue() : nullptr;
    // Rebuilt at each call, so it follows the customer's current references; it is empty when no
    // queue can be reached.
    _queues.clear();
    if (queue) _queues.emplace_back(queue);
    return _queues;
}

void JoinCrematoryQueue::Enable() {
    if (engine::Collider* collider = _selfCollider.Get()) collider->SetEnabled(false);
}

bool JoinCrematoryQueue::HandOverOpen() const {
    // The object's active flag is the only record of the zone's state, and without a trigger it
    // counts as shut.
    const StackPresenterTrigger* trigger = _stackPresenterTrigger.Get();
    return trigger && trigger->object().activeSelf();
}

void JoinCrematoryQueue::SetHandOver(bool open) {
    if (StackPresenterTrigger* trigger = _stackPresenterTrigger.Get()) trigger->object().SetActive(open);
}

void JoinCrematoryQueue::Reflect(engine::Fields& f) {
    JoinQueue::Reflect(f);
    f("_stackPresenterTrigger", _stackPresenterTrigger);
    f("_selfCollider", _selfCollider);
}

void JoinCrematoryQueue::Configure(StackPresenterTrigger* stackPresenterTrigger, engine::Collider* selfCollider) {
    _stackPresenterTrigger = stackPresenterTrigger;
    _selfCollider = selfCollider;
    SetHandOver(false);
}
