#pragma once
// The pure model of one stack: items bottom (oldest) first, a capacity, and the rule deciding which
// kinds may share it. The first item of a filling fixes the group (the first configured group that
// lists its kind); only that group's kinds may join until the stack is empty again.
// Holds references only; whoever takes an item out decides its fate. An engine Object only for its
// liveness, so that labels following it hold a Ref (it goes with the component that owns it).
// Misuse (adding a refused kind, removing what is not there) throws and leaves the stack unchanged.

#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Object.h"
#include "stacks/StackableType.h"

class Stackable;
class StackableTypes;

namespace Kestrum::Model {

class StackStorage : public engine::Object {
public:
    StackStorage(int32_t capacity, const std::vector<StackableTypes*>& allTypesThatCanBeAdded);

    engine::Event<> CapacityChanged;
    engine::Event<Stackable*> Added;
    engine::Event<Stackable*> Removed;

    int32_t Count() const { return static_cast<int32_t>(_stackables.size()); }
    int32_t Capacity() const { return _capacity; }
    // Live: reflects later changes.
    const std::vector<Stackable*>& Data() const { return _stackables; }
    StackableTypes* CurrentTypes() const { return _currentTypesThatCanBeAdded; }

    bool CanAdd(StackableType type) const;
    void Add(Stackable* stackable);
    void Remove(Stackable* stackable);
    // Drops an item that is being destroyed, without raising Removed: its owner may be half torn
    // down. Nothing if absent.
    void Forget(const Stackable* stackable);
    bool Contains(StackableType type) const;
    // The topmost item of the kind; throws when there is none.
    Stackable* FindLast(StackableType type) const;
    int32_t CalculateCount(StackableType type) const;
    // Items already in the stack stay, whatever the new capacity.
    void ChangeCapacity(int32_t capacity);
    StackableTypes* FindTypesThatCanBeAdded(StackableType type) const;

private:
    std::vector<Stackable*> _stackables;
    const std::vector<StackableTypes*>& _allTypesThatCanBeAdded; // shared with the owner, not copied
    StackableTypes* _currentTypesThatCanBeAdded = nullptr;
    int32_t _capacity;
};

} // namespace Kestrum::Model
