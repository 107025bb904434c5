/*
 * Runs the crematory worker's job by choosing, pass after pass, between two rounds. While the
 * queue is empty or the furnace input is full, it carries urns from the furnace output to the
 * storage, or stands by the queue when there are none. Otherwise, once the front customer's order
 * is done, it collects coffins at the queue and feeds them to the furnace, which it keeps locked
 * meanwhile. The collider is switched on by arrival at a stop, and the waits then watch stack and
 * station counts to tell when the stop is over.
 */
#include "assistants/TakeItemsFromCustomersState.h"

#include "assistants/Assistant.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/PurchaseList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "production/Conveyor.h"
#include "stacks/StackPresenter.h"

namespace {

// No customer, or a customer without a purchase list, also counts as done, so neither holds up the
// collecting.
bool OrderDone(const Customer* customer) {
    const PurchaseList* order = customer ? customer->PurchaseList() : nullptr;
    return !order || order->Empty();
}

} // namespace

// Picks a point on the straight line to the queue, kQueueDistance short of it. The point is kept
// in _queueTarget so that the idle branch can tell whether the walk is already under way.
void TakeItemsFromCustomersState::GoToQueue() {
    const CharacterReferences* references = References();
    const CustomerQueue* queue = references ? references->CrematoryQueue() : nullptr;
    const Assistant* parent = _parent.Get();
    if (!queue || !parent) return;
    // With the worker at x = 0 and the queue at x = 10, the target is x = 10 - kQueueDistance. A
    // worker already nearer than that gets a point behind it and steps back.
    const glm::vec3 self = parent->transform().position();
    const glm::vec3 d = queue->transform().position() - self;
    const float length = glm::length(d);
    // Already at the queue: the direction is undefined, so it stays.
    _queueTarget = length > 1e-4f ? self + d - kQueueDistance * (d / length) : self;
    MoveAndSwitchOn(_queueTarget);
}

void TakeItemsFromCustomersState::ReleaseConveyor() {
    Release(_crematoryConveyor.Get());
    _crematoryConveyor.Reset();
}

engine::Routine TakeItemsFromCustomersState::Process() {
    co_await engine::NextFrame();
    for (;;) {
        const CharacterReferences* references = References();
        CustomerQueue* queue = references ? references->CrematoryQueue() : nullptr;
        Conveyor* conveyor = references ? references->CrematoryConveyor() : nullptr;
        // Any of these may be absent for now, so the routine looks again in the next frame instead
        // of ending.
        if (!queue || !conveyor || !_selfStack) {
            co_await engine::NextFrame();
            continue;
        }

        if (queue->Empty() || conveyor->FullInput()) {
            // A non-null queue was obtained through references, so references can be used here
            // without another check.
            const StackPresenter* urns = references->UrnStack();
            // With no urns at the output and none in the stack, there is nothing to deliver. A
            // full urn store matches neither branch, and the worker just waits a frame.
            if (urns && !urns->IsFull() && conveyor->EndCount() == 0 &&
                !_selfStack->CanRemoveFromStack(StackableType::Urn)) {
                // This branch is reached in each idle frame; without the check, the walk to the
                // queue would be planned anew each time.
                if (!Heading(_queueTarget)) GoToQueue();
            } else if (urns && !urns->IsFull()) {
                // Deliver urns: the crematorium's output, then the storage, then back to the queue.
                if (const engine::Transform* take = conveyor->TakePoint()) MoveAndSwitchOn(take->position());
                engine::Ref<Conveyor> source = conveyor;
                // The worker may come here with an empty output but 2 urns still in its stack.
                // This condition then holds already, and it goes on to the storage.
                co_await engine::Until([this, &source] {
                    return !_selfStack || !source || source->EndCount() == 0 || _selfStack->IsFull();
                });
                SetCollider(false);
                // The references are fetched again because the wait above may have lasted many
                // frames.
                if (const CharacterReferences* r = References())
                    if (engine::SceneObject* storage = r->UrnStorage()) MoveAndSwitchOn(storage->transform().position());
                co_await engine::Until(
                    [this] { return !_selfStack || !_selfStack->CanRemoveFromStack(StackableType::Urn); });
                SetCollider(false);
                GoToQueue();
            }
            co_await engine::NextFrame();
        } else if (OrderDone(queue->Peek())) {
            // Take coffins from the queue. From the first wait on, the queue and the crematorium
            // are reached only through these Refs: either may have gone while the worker waited.
            engine::Ref<CustomerQueue> line = queue;
            engine::Ref<Conveyor> fire = conveyor;
            GoToQueue();
            // Collecting ends with a full stack or an empty queue, so the worker may leave with
            // only part of a load.
            co_await engine::Until([this, &line] { return !_selfStack || !line || _selfStack->IsFull() || line->Empty(); });
            SetCollider(false);

            // Fill the crematorium.
            Conveyor* furnace = fire.Get();
            if (!furnace) {
                co_await engine::NextFrame();
                continue;
            }
            // The member keeps hold of the locked furnace so that ReleaseConveyor can find it
            // later.
            _crematoryConveyor = furnace;
            Reserve(*furnace);
            if (const engine::Transform* place = furnace->PlacePoint()) MoveAndSwitchOn(place->position());
            // Feeding ends when the furnace input is full or the stack is empty. Coffins that did
            // not fit stay in the stack.
            co_await engine::Until([this, &fire] { return !_selfStack || !fire || fire->FullInput() || _selfStack->Count() == 0; });
            co_await engine::Seconds(kFillWait);

            // With more customers in the queue and no urns at the output, the worker goes straight
            // on to another load. Otherwise it switches its collider off and stands back for
            // kStandOffWait before choosing again.
            if (!line || line->Empty() || !fire || fire->EndCount() > 0) {
                SetCollider(false);
                ReleaseConveyor();
                co_await engine::Seconds(kStandOffWait);
                co_await engine::NextFrame();
            } else {
                ReleaseConveyor();
                co_await engine::NextFrame();
            }
        } else {
            // The front customer's order is still open, so nothing is collected and the queue is
            // looked at again in the next frame.
            co_await engine::NextFrame();
        }
    }
}
