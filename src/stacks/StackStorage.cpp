/*
 * Keeps the item list and the current group consistent: the group is set when the first item
 * enters and cleared when the last one leaves, by Remove or by Forget. CanAdd is the gate that Add
 * passes through before it changes anything. Events are raised after the list and group are
 * updated, so a handler sees the finished state.
 */
#include "stacks/StackStorage.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace Kestrum::Model {

StackStorage::StackStorage(int32_t capacity, const std::vector<StackableTypes*>& allTypesThatCanBeAdded)
    : _allTypesThatCanBeAdded(allTypesThatCanBeAdded), _capacity(capacity) {}

bool StackStorage::CanAdd(StackableType type) const {
    // An empty stack takes any listed kind before the capacity is looked at.
    if (_stackables.empty()) return FindTypesThatCanBeAdded(type) != nullptr;
    // At or above capacity (a capacity lowered below the count, or a first item let into a stack of
    // capacity 0): full. Comparing for equality alone would let such a stack grow without bound.
    if (Count() >= _capacity) return false;
    return _currentTypesThatCanBeAdded && _currentTypesThatCanBeAdded->Contains(type);
}

void StackStorage::Add(Stackable* stackable) {
    if (!stackable || !CanAdd(stackable->Type())) throw engine::InvalidOperationException("stackable can't be added");
    // CanAdd has just passed, so a group is found. With groups {Wood, Stone} and {Wood, Flower}, a
    // first Wood picks the former, and Flower is then refused although the latter lists both.
    if (!_currentTypesThatCanBeAdded) _currentTypesThatCanBeAdded = FindTypesThatCanBeAdded(stackable->Type());
    _stackables.push_back(stackable);
    Added.Raise(stackable);
}

void StackStorage::Remove(Stackable* stackable) {
    auto it = std::find(_stackables.begin(), _stackables.end(), stackable);
    if (it == _stackables.end()) throw engine::InvalidOperationException("stackable not in stack");
    _stackables.erase(it);
    // Cleared before Removed is raised, so a handler that refills the emptied stack may start with
    // another group.
    if (_stackables.empty()) _currentTypesThatCanBeAdded = nullptr;
    Removed.Raise(stackable);
}

void StackStorage::Forget(const Stackable* stackable) {
    auto it = std::find(_stackables.begin(), _stackables.end(), stackable);
    if (it == _stackables.end()) return;
    _stackables.erase(it);
    if (_stackables.empty()) _currentTypesThatCanBeAdded = nullptr;
}

bool StackStorage::Contains(StackableType type) const {
    return std::any_of(_stackables.begin(), _stackables.end(), [type](Stackable* s) { return s->Type() == type; });
}

Stackable* StackStorage::FindLast(StackableType type) const {
    // Searches from the top down: in Wood, Stone, Wood the last Wood is returned, not the oldest.
    for (auto it = _stackables.rbegin(); it != _stackables.rend(); ++it)
        if ((*it)->Type() == type) return *it;
    throw engine::InvalidOperationException("stackableType not in stack");
}

int32_t StackStorage::CalculateCount(StackableType type) const {
    return static_cast<int32_t>(
        std::count_if(_stackables.begin(), _stackables.end(), [type](Stackable* s) { return s->Type() == type; }));
}

void StackStorage::ChangeCapacity(int32_t capacity) {
    // Zero is accepted, only negatives throw. Lowering 5 to 3 with four items inside keeps all
    // four, and CanAdd refuses until two are left.
    if (capacity < 0) throw engine::ArgumentOutOfRangeException("capacity");
    _capacity = capacity;
    CapacityChanged.Raise();
}

StackableTypes* StackStorage::FindTypesThatCanBeAdded(StackableType type) const {
    for (StackableTypes* group : _allTypesThatCanBeAdded)
        if (group && group->Contains(type)) return group;
    return nullptr;
}

} // namespace Kestrum::Model
