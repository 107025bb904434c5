/*
 * Polls the scene for the conditions that move an assistant between jobs. Each OnTick reaches the
 * scene through the assistant found in OnWake, looks at conveyors, desks, queues or graves, and
 * stores its verdict with SetNeedTransit. Two of them stop looking once their verdict is true,
 * while the others overwrite it at every tick. The conditions that start and leave a job are not
 * always exact opposites, so an assistant may meet neither for a while.
 */
#include "assistants/AssistantTransitions.h"

#include "assistants/Assistant.h"
#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/CustomerQueue.h"
#include "customers/ShopQueues.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "production/Conveyor.h"

void AssistantTransition::OnWake() {
    // The nearest ancestor with an Assistant wins; a parent given by the data or SetParent is
    // kept.
    for (engine::SceneObject* o = &object(); o && !_parent; o = o->parent()) _parent = o->GetComponent<Assistant>();
}

void AssistantTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_parent", _parent);
}

CharacterReferences* AssistantTransition::References() const {
    const Assistant* parent = _parent.Get();
    return parent ? parent->References() : nullptr;
}

void AllConveyorsFull::OnTick(float /*dt*/) {
    const CharacterReferences* references = References();
    // The verdict has to be cleared here, because the scan below starts from true and would report
    // full conveyors with no scene to look at.
    if (!references) return SetNeedTransit(false);
    bool allFull = true;
    // Locked conveyors do not count. With one locked conveyor that has room and one free conveyor
    // that is full, the verdict is true.
    for (const auto& c : references->ConveyorsContainer().Conveyors())
        if (const Conveyor* conveyor = c.Get(); conveyor && !conveyor->IsLocked() && !conveyor->FullInput()) {
            allFull = false;
            break;
        }
    SetNeedTransit(allFull);
}

void FoundNotFullConveyors::OnTick(float /*dt*/) {
    // Once true, the verdict is left alone even if the conveyor that caused it fills up or is
    // locked before the transition is taken.
    if (NeedTransit()) return;
    const CharacterReferences* references = References();
    if (!references) return;
    for (const auto& c : references->ConveyorsContainer().Conveyors())
        if (const Conveyor* conveyor = c.Get(); conveyor && !conveyor->IsLocked() && !conveyor->FullInput())
            return SetNeedTransit(true);
}

void HasCustomersTransition::OnTick(float /*dt*/) {
    if (NeedTransit()) return;
    const CharacterReferences* references = References();
    const CashDeskList* desks = references ? references->CashDesks() : nullptr;
    if (!desks) return;
    // This looks at desks, while HasNoCustomersTransition looks at the shop queues. With customers
    // queued but each desk locked, neither condition holds.
    for (const CashDesk* desk : desks->Data())
        if (desk && !desk->IsLocked() && desk->Active()) return SetNeedTransit(true);
}

void HasNoCustomersTransition::OnTick(float /*dt*/) {
    const CharacterReferences* references = References();
    const ShopQueues* queues = references ? references->ShopQueues() : nullptr;
    // Missing queues give false rather than counting as empty, so a cashier does not leave its job
    // for want of references.
    SetNeedTransit(queues && queues->Empty());
}

void HasGravesToDigTransition::OnTick(float /*dt*/) {
    const CharacterReferences* references = References();
    const GravesContainer* graves = references ? references->GravesContainer() : nullptr;
    bool ready = false;
    // A locked grave counts here, but DigGravesState::FindGrave passes over it, so the job may
    // start and then wait for a grave to come free.
    if (graves)
        for (const auto& g : graves->Graves())
            if (const Grave* grave = g.Get(); grave && grave->CanInteract()) {
                ready = true;
                break;
            }
    SetNeedTransit(ready);
}

void CrematoryNotEmptyQueueTransition::OnTick(float /*dt*/) {
    const CharacterReferences* references = References();
    const CustomerQueue* queue = references ? references->CrematoryQueue() : nullptr;
    // Only the presence of someone in the queue matters; whether the front customer's order is
    // done is checked later by TakeItemsFromCustomersState.
    SetNeedTransit(queue && !queue->Empty());
}
