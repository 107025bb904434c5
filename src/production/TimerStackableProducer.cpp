#include "production/TimerStackableProducer.h"

#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

void TimerStackableProducer::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_stackableProvider", _stackableProvider);
    f("_maxCount", _maxCount, 0, StackPresenter::kMostItems);
}

StackableType TimerStackableProducer::Type() const { return _stackableProvider->Type(); }

bool TimerStackableProducer::CanInteract(StackPresenter* enteredStack) {
    const StackableType type = Type();
    return enteredStack->CanAddToStack(type) && enteredStack->CalculateCount(type) < _maxCount;
}

void TimerStackableProducer::InteractAction(StackPresenter* enteredStack) {
    // Asked again: the step was judged possible when its countdown started, and another zone the
    // character stands in may have changed its stack since.
    if (!CanInteract(enteredStack)) return;
    Stackable* item = _stackableProvider->InstantiateStackable();
    enteredStack->AddToStack(item);
    StackedInteraction.Raise();
    ItemGave.Raise(item);
}
