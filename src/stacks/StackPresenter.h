#pragma once
// The component through which everything touches a stack: every character and every station that
// holds items has one. It owns the model (StackStorage, made at wake) and drives the view, and turns
// their changes into the game's events. `Added` means the item has *arrived* (its flight ended);
// Count and IsFull change at once when an item is accepted.

#include <memory>
#include <vector>

#include "core/IModificationListener.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/StackStorage.h"
#include "stacks/StackableType.h"

class Stackable;
class StackableTypes;
class StackView;
class StackUIView;
namespace engine {
class Fields;
}

class StackPresenter : public engine::Component, public Kestrum::Model::IModificationListener<int32_t> {
public:
    // Most items a stack of the level may be given room for (and most a producer fills one with):
    // every item is an object of the scene.
    static constexpr int32_t kMostItems = 1000;

    engine::Event<Stackable*> Added;
    engine::Event<Stackable*> Removed;
    engine::Event<> BecameEmpty;
    // A station's zone turned this stack down: it had something to give this stack cannot take, or
    // this stack offered what the station cannot take. Raised by the zone once per refusal (when it
    // starts waiting), for the look (StackRefusalShake); nothing in the rules listens.
    engine::Event<> Refused;
    engine::Event<> SetInputType;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);

    const std::vector<Stackable*>& Data() const { return _stack->Data(); }
    // At or above capacity counts as full, as for the storage.
    bool IsFull() const { return _stack->Count() >= _stack->Capacity(); }
    int32_t Count() const { return _stack->Count(); }
    int32_t Capacity() const { return _stack->Capacity(); }
    Kestrum::Model::StackStorage& Storage() { return *_stack; }
    StackView* View() const { return _stackView.Get(); }

    bool CanAddToStack(StackableType type) const { return _stack->CanAdd(type); }
    // Refuses (throws) an item that a stack still holds: take it out of that one first.
    void AddToStack(Stackable* stackable);
    bool CanRemoveFromStack(StackableType type) const { return _stack->Contains(type); }
    Stackable* RemoveFromStack(StackableType type);
    void RemoveFromStack(Stackable* stackable);
    // Bottom first; Removed once per item, BecameEmpty once after the last.
    std::vector<Stackable*> RemoveAll();
    void ChangeCapacity(int32_t value) { _stack->ChangeCapacity(value); }
    int32_t CalculateCount(StackableType type) const { return _stack->CalculateCount(type); }
    // A kind listed twice is counted twice.
    int32_t CalculateCount(const std::vector<StackableType>& types) const;

    void OnModificationUpdate(int32_t value) override { _stack->ChangeCapacity(value); }

    // Set-up from code (level data sets the same fields).
    void Configure(StackView* view, int32_t capacity, std::vector<StackableTypes*> groups,
                   StackUIView* display = nullptr);

protected:
    engine::Ref<StackView> _stackView;
    engine::Ref<StackUIView> _stackUIView;
    int32_t _stackCapacity = 0;
    std::vector<StackableTypes*> _allTypesThatCanBeAdded;
    std::unique_ptr<Kestrum::Model::StackStorage> _stack;

private:
    friend class Stackable;
    // An item of this stack is being destroyed without having been taken out. `intact`: from its
    // OnDestroy, so it leaves as if taken out (Removed, BecameEmpty, the rest laid out again) unless
    // this stack is going too; otherwise (its destructor) only the references to it are dropped.
    void ForgetDestroyed(Stackable& stackable, bool intact);
    void OnMoveEnded(Stackable* stackable);
    void RemoveExact(Stackable* stackable);
};

// Marks the player's stack, for volumes that react only to the player and for its capacity upgrade.
class PlayerStackPresenter : public StackPresenter {};

namespace Extentions {
// Empties the stack and destroys every item, bottom first.
void Clear(StackPresenter& stackPresenter);
}
