/*
 * Requests the transition when a grave can take the customer: Enable checks the graves at once and
 * subscribes to their container, and OnBecameEmpty answers later openings until one is accepted or
 * the transition is disabled.
 */
#include "customers/HasEmptyGraveTransition.h"

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"

GravesContainer* HasEmptyGraveTransition::Graves() const {
    CharacterReferences* references = _customer ? _customer->References() : nullptr;
    return references ? references->GravesContainer() : nullptr;
}

void HasEmptyGraveTransition::Enable() {
    StopListening();
    GravesContainer* graves = Graves();
    if (!graves) return;
    if (graves->HasEmptyGrave()) SetNeedTransit(true);
    (_listening = graves)->BecameEmpty.Subscribe(this, &HasEmptyGraveTransition::OnBecameEmpty);
}

void HasEmptyGraveTransition::OnBecameEmpty(Grave& /*grave*/) {
    CharacterReferences* references = _customer ? _customer->References() : nullptr;
    CustomerQueue* queue = references ? references->GraveyardQueue() : nullptr;
    // Empty is tested before Peek, so the head is read only when there is one. A customer further
    // back ignores the event and keeps listening.
    if (!queue || queue->Empty() || queue->Peek() != _customer.Get()) return;
    StopListening();
    SetNeedTransit(true);
}

void HasEmptyGraveTransition::StopListening() {
    // The Ref is empty if the container was destroyed; then only the reset remains.
    if (GravesContainer* graves = _listening.Get())
        graves->BecameEmpty.Unsubscribe(this, &HasEmptyGraveTransition::OnBecameEmpty);
    _listening.Reset();
}

void HasEmptyGraveTransition::Reflect(engine::Fields& f) {
    Transition::Reflect(f);
    f("_customer", _customer);
}
