/*
 * Moves items between a character's stack and a conveyor's input or output stack, one per step. In
 * both zones CanInteract decides whether an item can move now, and InteractAction repeats that
 * check before it changes either stack. Refuses looks only at whether there is something to move.
 */
#include "platform/data/Fields.h"
#include "platform/tween/Tweens.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

// --- Input ---

void ConveyorInputInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_inputTypes", _inputTypes);
    f("_conveyorStack", _conveyorStack);
}

// Looks at the kind only, not at room. With Wood accepted and a stack holding another kind below
// two Wood items, it returns Wood. CanInteract then tests that one kind, so a second accepted kind
// is not tried if the first does not fit.
std::optional<StackableType> ConveyorInputInteractable::Candidate(const StackPresenter& stack) const {
    if (!_inputTypes) return std::nullopt;
    for (const Stackable* item : stack.Data())
        if (_inputTypes->Contains(item->Type())) return item->Type();
    return std::nullopt;
}

bool ConveyorInputInteractable::CanInteract(StackPresenter* enteredStack) {
    const std::optional<StackableType> kind = Candidate(*enteredStack);
    return kind && _conveyorStack && enteredStack->CanRemoveFromStack(*kind) && _conveyorStack->CanAddToStack(*kind);
}

// True for any non-empty stack, even one CanInteract would accept, so it means a refusal only once
// CanInteract has said no.
bool ConveyorInputInteractable::Refuses(StackPresenter* enteredStack) { return enteredStack->Count() > 0; }

void ConveyorInputInteractable::InteractAction(StackPresenter* enteredStack) {
    if (!CanInteract(enteredStack)) return; // see TimerStackableProducer::InteractAction
    const std::optional<StackableType> kind = Candidate(*enteredStack);
    if (!kind) return;
    // The item leaves the character's stack before it joins the conveyor's, so the two removal and
    // room checks must both have passed by now.
    _conveyorStack->AddToStack(enteredStack->RemoveFromStack(*kind));
}

// --- Output ---

void ConveyorOutputInteractable::Reflect(engine::Fields& f) {
    TimerStackInteractableZone::Reflect(f);
    f("_conveyorEndStack", _conveyorEndStack);
}

bool ConveyorOutputInteractable::CanInteract(StackPresenter* enteredStack) {
    StackPresenter* end = _conveyorEndStack.Get();
    // Count is tested first because front() needs a non-empty list. Only the bottom item's kind is
    // considered, so other kinds wait until it is gone.
    return end && end->Count() > 0 && enteredStack->CanAddToStack(end->Data().front()->Type());
}

bool ConveyorOutputInteractable::Refuses(StackPresenter*) {
    const StackPresenter* end = _conveyorEndStack.Get();
    return end && end->Count() > 0;
}

void ConveyorOutputInteractable::InteractAction(StackPresenter* enteredStack) {
    if (!CanInteract(enteredStack)) return; // see TimerStackableProducer::InteractAction
    StackPresenter& end = *_conveyorEndStack;
    if (end.Count() == 0) return;
    Stackable* item = end.RemoveFromStack(end.Data().front()->Type());
    // Ends tweens still running on the product before the character's stack takes it over.
    engine::Tweens::CompleteAll(item->transform());
    enteredStack->AddToStack(item);
}

void ConveyorInputInteractable::Configure(StackableTypes* inputTypes, StackPresenter* conveyorStack) {
    _inputTypes = inputTypes;
    _conveyorStack = conveyorStack;
}

void ConveyorOutputInteractable::SetConveyorEndStack(StackPresenter* stack) {
    _conveyorEndStack = stack;
}
