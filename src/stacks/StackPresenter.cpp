/*
 * Keeps a stack's model, its view and each item's _holder in step. An item is checked, entered in
 * the storage, marked as held and only then handed to the view, whose MoveEnded comes back here as
 * Added. Leaving runs storage, holder, view, then events, so listeners find the item already gone.
 * OnWake has to come before adding or removing, which use _stack unchecked.
 */
#include "stacks/StackPresenter.h"

#include <algorithm>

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
    // The storage refers to this very vector, so one that already exists consults the new groups
    // too.
    _allTypesThatCanBeAdded = std::move(groups);
    _stackUIView = display;
    // Before OnWake there is no storage; it is then built with the capacity kept above.
    if (_stack) _stack->ChangeCapacity(capacity);
}

void StackPresenter::Reflect(engine::Fields& f) {
    f("_stackView", _stackView);
    f("_stackUIView", _stackUIView);
    f("_stackCapacity", _stackCapacity, 0, kMostItems);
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

void StackPresenter::OnDestroy() {
    // Going with the stack (or before it): the items no longer answer to it, and a view that stays
    // forgets them, so neither the items nor the view is left pointing at this stack.
    StackView* view = _stackView.Get();
    if (view && view->IsDestroying()) view = nullptr;
    for (Stackable* item : _stack->Data()) {
        if (item->_holder == this) item->_holder.Reset();
        if (view) view->Forget(*item, /*announce=*/false);
    }
}

void StackPresenter::AddToStack(Stackable* stackable) {
    if (!stackable || !_stack->CanAdd(stackable->Type())) throw engine::InvalidOperationException();
    // All checks come before the first change, so a throw leaves item, storage and view as they
    // were.
    if (!_stackView) throw engine::InvalidOperationException("stack presenter '" + Describe() + "' has no view");
    if (StackPresenter* holder = stackable->Holder())
        throw engine::InvalidOperationException("'" + stackable->Describe() + "' is still in the stack of " +
                                                holder->Describe() + ": take it out of that one first");
    _stack->Add(stackable);
    stackable->_holder = this;
    _stackView->Add(stackable);
}

void StackPresenter::ForgetDestroyed(Stackable& item, bool intact) {
    // With the holder cleared in OnDestroy, the item's destructor finds none and does not call
    // here again.
    item._holder.Reset();
    if (!_stack) return;
    const auto& data = _stack->Data();
    // Remove throws for an item that is not listed, and this also runs from a destructor, so
    // absence is ruled out first.
    if (std::find(data.begin(), data.end(), &item) == data.end()) return;
    const bool announce = intact && !IsDestroying();
    if (!announce) {
        _stack->Forget(&item);
        if (_stackView) _stackView->Forget(item, false);
        return;
    }
    _stack->Remove(&item);
    if (_stackView) _stackView->Forget(item, true);
    Removed.Raise(&item);
    if (_stack->Count() == 0) BecameEmpty.Raise();
}

Stackable* StackPresenter::RemoveFromStack(StackableType type) {
    if (!_stack->Contains(type)) throw engine::InvalidOperationException();
    // With Wood, Stone, Wood from the bottom up, asking for Wood takes the third item.
    Stackable* item = _stack->FindLast(type);
    RemoveExact(item);
    return item;
}

void StackPresenter::RemoveFromStack(Stackable* stackable) { RemoveExact(stackable); }

void StackPresenter::RemoveExact(Stackable* item) {
    _stack->Remove(item); // throws "stackable not in stack" for a stranger
    if (item->_holder == this) item->_holder.Reset();
    if (_stackView) _stackView->Remove(item);
    Removed.Raise(item);
    // Counted after the Removed listeners have run: if one of them adds an item, BecameEmpty is
    // not raised.
    if (_stack->Count() == 0) BecameEmpty.Raise();
}

std::vector<Stackable*> StackPresenter::RemoveAll() {
    // A copy, because Data() is live and shrinks with each removal. Three items raise Removed at
    // counts 2, 1 and 0.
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
    // The items are out and have no holder by now, so their OnDestroy does not reach back into the
    // stack.
    for (Stackable* item : stackPresenter.RemoveAll()) engine::Destroy(&item->object());
}
} // namespace Extentions
