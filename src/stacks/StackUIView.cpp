/*
 * Redraws a label whenever its stack's items or capacity change. Init and OnEnable may come in
 * either order: whichever finds the label active and the stack known subscribes, and _listening
 * keeps the subscription single.
 */
#include "stacks/StackUIView.h"

#include "stacks/IStackableContainer.h"
#include "stacks/StackStorage.h"

void StackUIView::Init(Kestrum::Model::StackStorage* stack, IStackableContainer* container) {
    // Must precede the two assignments, since Unsubscribe reaches the old stack and container
    // through these same references.
    Unsubscribe();
    _stack = stack;
    _stackableContainer = container;
    // An inactive label still renders once below, but starts listening only at its next OnEnable.
    if (isActiveAndEnabled()) Subscribe();
    RenderNow();
}

void StackUIView::OnEnable() {
    if (_stack) Subscribe();
    Enable();
}

void StackUIView::OnDisable() {
    Unsubscribe();
    Disable();
}

void StackUIView::Subscribe() {
    if (_listening || !_stack || !_stackableContainer) return; // not handed a stack, or it went
    _stackableContainer->Added.Subscribe(this, &StackUIView::OnAdded);
    _stackableContainer->Removed.Subscribe(this, &StackUIView::RenderNow);
    _stack->CapacityChanged.Subscribe(this, &StackUIView::RenderNow);
    _listening = true;
}

void StackUIView::Unsubscribe() {
    if (!_listening) return;
    // What has gone took its events (and this label's subscriptions) with it.
    if (IStackableContainer* container = _stackableContainer.Get()) {
        container->Added.Unsubscribe(this, &StackUIView::OnAdded);
        container->Removed.Unsubscribe(this, &StackUIView::RenderNow);
    }
    if (Kestrum::Model::StackStorage* stack = _stack.Get()) stack->CapacityChanged.Unsubscribe(this, &StackUIView::RenderNow);
    _listening = false;
}

void StackUIView::RenderNow() {
    const Kestrum::Model::StackStorage* stack = _stack.Get();
    if (!stack) return;
    const IStackableContainer* container = _stackableContainer.Get();
    Render(stack->Count(), stack->Capacity(), container ? container->FindTopPositionY() : 0.f);
}
