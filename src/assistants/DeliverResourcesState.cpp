/*
 * Runs the carrying job as an endless loop over the resource types of the scene's conveyors. Each
 * pass notes the types first, then makes at most one trip for each entry: to a producer until the
 * stack is full, then to a conveyor until one side can trade no more. The collider is on only
 * around a stop, so stations passed on the way do not trade with the stack. Scene objects can go
 * during a wait, so they are looked up again or held by Ref.
 */
#include "assistants/DeliverResourcesState.h"

#include "customers/CharacterReferences.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "production/Conveyor.h"
#include "production/TimerStackableProducer.h"
#include "stacks/StackPresenter.h"

namespace {

// The order of Producers decides: a later producer of the same type is not considered, however
// near it is. Null means that nobody makes the type.
TimerStackableProducer* FirstProducerOf(const CharacterReferences& references, StackableType type) {
    for (const auto& p : references.Producers())
        if (TimerStackableProducer* producer = p.Get(); producer && producer->Type() == type) return producer;
    return nullptr;
}

} // namespace

engine::Routine DeliverResourcesState::Process() {
    for (;;) {
        _types.clear();
        if (const CharacterReferences* references = References())
            for (const auto& c : references->ConveyorsContainer().Conveyors())
                if (const Conveyor* conveyor = c.Get()) _types.push_back(conveyor->ResourceType());
        // With nothing to carry, the inner loop would not run, and this frame's wait is what keeps
        // the outer loop from spinning.
        if (_types.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        for (size_t i = 0; i < _types.size(); ++i) {
            const StackableType type = _types[i];
            // Waiting at the top covers each `continue` below, so a pass that skips all its types
            // still lets frames go by.
            co_await engine::NextFrame();
            const CharacterReferences* references = References();
            if (!references) break;
            // Types {A, A, B} send both A trips to the same first conveyor for A. It is held by
            // Ref because it is used again after the waits.
            engine::Ref<Conveyor> conveyor = references->ConveyorsContainer().GetByResourceType(type);
            if (!conveyor || conveyor->FullInput() || !conveyor->PlacePoint()) continue;
            TimerStackableProducer* producer = FirstProducerOf(*references, type);
            if (!producer) continue;
            StackPresenter* stack = _selfStack.Get();
            if (!stack) continue;

            MoveAndSwitchOn(producer->transform().position());
            // Only a full stack ends the loading. The raw producer pointer is not used from here
            // on, as the producer may go meanwhile.
            co_await engine::Until([this] { return !_selfStack || _selfStack->IsFull(); });
            SetCollider(false);
            co_await engine::NextFrame();

            if (!conveyor || !conveyor->PlacePoint()) continue;
            MoveAndSwitchOn(conveyor->PlacePoint()->position());
            co_await engine::Until([this, type, &conveyor] {
                // If the conveyor stops accepting after 3 of 5 items, the wait ends and the other
                // 2 are cleared below.
                return !_selfStack || !conveyor || !_selfStack->CanRemoveFromStack(type) ||
                       !conveyor->CanAddToStack(type);
            });
            // What the conveyor did not take goes, so the next trip starts empty.
            if (StackPresenter* own = _selfStack.Get()) Extentions::Clear(*own);
            SetCollider(false);
        }
    }
}
