#include "stacks/StackUIView.h"

#include "stacks/IStackableContainer.h"
#include "stacks/StackStorage.h"

void StackUIView::Init(Kestrum::Model::StackStorage* stack, IStackableContainer* container) {
    Unsubscribe();
    _stack = stack;
    _stackableContainer = container;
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
    if (_listening || !_stack || !_stackableContainer) return;
    _stackableContainer->Added.Subscribe(this, &StackUIView::OnAdded);
    _stackableContainer->Removed.Subscribe(this, &StackUIView::RenderNow);
    _stack->CapacityChanged.Subscribe(this, &StackUIView::RenderNow);
    _listening = true;
}

void StackUIView::Unsubscribe() {
    if (!_listening) return;
    _stackableContainer->Added.Unsubscribe(this, &StackUIView::OnAdded);
    _stackableContainer->Removed.Unsubscribe(this, &StackUIView::RenderNow);
    _stack->CapacityChanged.Unsubscribe(this, &StackUIView::RenderNow);
    _listening = false;
}

void StackUIView::RenderNow() {
    if (!_stack) return;
    Render(_stack->Count(), _stack->Capacity(), _stackableContainer ? _stackableContainer->FindTopPositionY() : 0.f);
}
