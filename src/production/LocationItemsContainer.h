#pragma once
// A location's store of what the player carried in: items of the kinds it keeps go onto its stack,
// anything else is destroyed. The player collects them again through its zone, the first kind of
// the keep list that the stack holds first, topmost of that kind first. Not saved.

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/Location.h"
#include "stacks/StackableType.h"

class Stackable;
class StackableTypes;
class StackPresenter;
namespace engine {
class Fields;
}

class LocationItemsContainer : public engine::Component {
public:
    ::Location Location() const { return _location; }
    bool CanRemoveItem() const;
    // None while the stack holds no kind of the keep list.
    std::optional<StackableType> NextItemType() const;

    // In the given order. The items must be out of every stack. A kept item that the stack has no
    // room for is destroyed like one it does not keep: carried goods beyond the store's capacity are
    // lost, never left lying about outside any stack.
    void Add(const std::vector<Stackable*>& items);
    // InvalidOperationException when there is nothing to give.
    Stackable* RemoveItem();

    void Reflect(engine::Fields& f);
    void Configure(::Location location, StackPresenter* stack, StackableTypes* kinds);

private:
    ::Location _location = ::Location::Shop;
    engine::Ref<StackPresenter> _stackPresenter;
    StackableTypes* _stackableTypes = nullptr;
};
