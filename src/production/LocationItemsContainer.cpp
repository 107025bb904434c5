/*
 * Sorts a batch of loose items into one stack by a keep list and hands them back one at a time.
 * Add is the way in and RemoveItem the way out; both go by _stackableTypes and _stackPresenter,
 * which Reflect or Configure has to set beforehand.
 */
#include "production/LocationItemsContainer.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

void LocationItemsContainer::Reflect(engine::Fields& f) {
    f("_location", _location);
    f("_stackPresenter", _stackPresenter);
    f("_stackableTypes", _stackableTypes);
}

bool LocationItemsContainer::CanRemoveItem() const { return _stackPresenter && _stackPresenter->Count() > 0; }

std::optional<StackableType> LocationItemsContainer::NextItemType() const {
    if (!_stackableTypes || !_stackPresenter) return std::nullopt;
    for (StackableType type : _stackableTypes->Value())
        if (_stackPresenter->CanRemoveFromStack(type)) return type;
    return std::nullopt;
}

void LocationItemsContainer::Add(const std::vector<Stackable*>& items) {
    for (Stackable* item : items) {
        if (!item) continue;
        const StackableType type = item->Type();
        const bool kept = _stackableTypes && _stackableTypes->Contains(type);
        // Room is asked for each item because the item before it may have used it up: with room
        // for one more, the second of two kept items is destroyed.
        if (kept && _stackPresenter->CanAddToStack(type))
            _stackPresenter->AddToStack(item);
        else
            engine::Destroy(&item->object());
    }
}

Stackable* LocationItemsContainer::RemoveItem() {
    const std::optional<StackableType> type = NextItemType();
    // CanRemoveItem only counts, so a stack holding nothing but kinds outside the keep list passes
    // it; the empty type stops that case.
    if (!CanRemoveItem() || !type) throw engine::InvalidOperationException();
    return _stackPresenter->RemoveFromStack(*type);
}

void LocationItemsContainer::Configure(::Location location, StackPresenter* stack, StackableTypes* kinds) {
    _location = location;
    _stackPresenter = stack;
    _stackableTypes = kinds;
}
