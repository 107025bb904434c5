#include "stacks/StackPresenter.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "stacks/StackUIView.h"
#include "stacks/StackView.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

void StackPresenter::Configure(StackView* view, int32_t capacity, std::vector<StackableTypes*> groups,
                               StackUIView* display) {
    _stackView = view;
    _stackCapacity = capacity;
    _allTypesThatCanBeAdded = std::move(groups);
    _stackUIView = display;
    if (_stack) _stack->ChangeCapacity(capacity);
}

void StackPresenter::Reflect(engine::Fields& f) {
    f("_stackView", _stackView);
    f("_stackUIView", _stackUIView);
    f("_stackCapacity", _stackCapacity);
    f("_allTypesThatCanBeAdded", _allTypesThatCanBeAdded);
}

void StackPresenter::OnWake() {
    // The storage shares the group list with this component (it is not copied).
    _stack = std::make_unique<Kestrum::Model::StackStorage>(_stackCapacity, _allTypesThatCanBeAdded);
}

void StackPresenter::OnEnable() {
    if (_stackView) _stackView->MoveEnded.Subscribe(this, &StackPresenter::OnMoveEnded);
}

void StackPresenter::OnDisable() {
    if (_stackView) _stackView->MoveEnded.Unsubscribe(this, &StackPresenter::OnMoveEnded);
}

void StackPresenter::OnStart() {
    if (_stackUIView && _stackView) _stackUIView->Init(_stack.get(), _stackView.Get());
}

void StackPresenter::AddToStack(Stackable* stackable) {
    if (!stackable || !_stack->CanAdd(stackable->Type())) throw engine::InvalidOperationException();
    _stack->Add(stackable);
    if (!_stackView) throw engine::InvalidOperationException("stack presenter '" + Describe() + "' has no view");
    _stackView->Add(stackable);
}

Stackable* StackPresenter::RemoveFromStack(StackableType type) {
    if (!_stack->Contains(type)) throw engine::InvalidOperationException();
    Stackable* item = _stack->FindLast(type);
    RemoveExact(item);
    return item;
}

void StackPresenter::RemoveFromStack(Stackable* stackable) { RemoveExact(stackable); }

void StackPresenter::RemoveExact(Stackable* item) {
    _stack->Remove(item); // throws "stackable not in stack" for a stranger
    if (_stackView) _stackView->Remove(item);
    Removed.Raise(item);
    if (_stack->Count() == 0) BecameEmpty.Raise();
}

std::vector<Stackable*> StackPresenter::RemoveAll() {
    std::vector<Stackable*> items = _stack->Data();
    for (Stackable* item : items) RemoveExact(item);
    return items;
}

int32_t StackPresenter::CalculateCount(const std::vector<StackableType>& types) const {
    int32_t total = 0;
    for (StackableType t : types) total += _stack->CalculateCount(t);
    return total;
}

void StackPresenter::OnMoveEnded(Stackable* stackable) {
    Added.Raise(stackable);
    SetInputType.Raise();
}

namespace Extentions {
void Clear(StackPresenter& stackPresenter) {
    for (Stackable* item : stackPresenter.RemoveAll()) engine::Destroy(&item->object());
}
} // namespace Extentions
