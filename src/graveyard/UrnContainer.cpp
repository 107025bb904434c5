/*
 * Refills an empty urn stack from a saved counter, then listens to the stack so that the counter
 * rises with it. Without a stack the component stays idle.
 */
#include "graveyard/UrnContainer.h"

#include "core/Progress.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

void UrnContainer::OnEnable() {
    StackPresenter* stack = _stackPresenter.Get();
    if (!stack) return;
    if (stack->Count() == 0 && _urnProgress && _urnPrefab) {
        const int32_t saved = _urnProgress->CurrentProgress();
        // A full stack ends the refill early: with 8 saved and room for 5, five urns are made and
        // the counter stays 8. Subscribing comes after this loop, so the refill does not reach
        // OnAdded.
        for (int32_t i = 0; i < saved && !stack->IsFull(); ++i)
            stack->AddToStack(engine::Instantiate(_urnPrefab, &object()));
    }
    (_listening = stack)->Added.Subscribe(this, &UrnContainer::OnAdded);
}

void UrnContainer::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) stack->Added.Unsubscribe(this, &UrnContainer::OnAdded);
    _listening.Reset();
}

void UrnContainer::OnAdded(Stackable* item) {
    StackPresenter* stack = _listening.Get();
    if (!_urnProgress || !stack || !dynamic_cast<Urn*>(item)) return;
    // Only a new high raises the counter: at 3 saved, a count of 2 or 3 changes nothing, and a
    // count of 4 makes it 4.
    if (_urnProgress->CurrentProgress() < stack->Count()) {
        _urnProgress->Add(1);
        _urnProgress->Save();
    }
}

void UrnContainer::Reflect(engine::Fields& f) {
    f("_stackPresenter", _stackPresenter);
    f("_urnProgress", _urnProgress);
    f("_urnPrefab", _urnPrefab);
}

void UrnContainer::Configure(StackPresenter* stackPresenter, IntProgress* urnProgress, engine::Template<Urn> urnPrefab) {
    _stackPresenter = stackPresenter;
    _urnProgress = urnProgress;
    _urnPrefab = urnPrefab;
}
