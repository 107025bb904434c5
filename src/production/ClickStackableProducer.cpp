/*
 * Creates one item per interaction, places it at the producer and adds it to the character's
 * stack, provided that stack accepts the provider's type. The provider must be set before the
 * first interaction.
 */
#include "production/ClickStackableProducer.h"

#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"
#include "stacks/StackPresenter.h"

void ClickStackableProducer::Reflect(engine::Fields& f) {
    ClickStackInteractableZone::Reflect(f);
    f("_stackableProvider", _stackableProvider);
}

bool ClickStackableProducer::CanInteract(StackPresenter* enteredStack) {
    return enteredStack->CanAddToStack(ProducibleType());
}

void ClickStackableProducer::InteractAction(StackPresenter* enteredStack) {
    Stackable* item = _stackableProvider->InstantiateStackable();
    // From the producer itself, wherever the provider's templates put their copies.
    item->transform().SetPosition(transform().position());
    enteredStack->AddToStack(item);
    // Raised last, so listeners run after the item was added.
    StackedInteraction.Raise();
}
