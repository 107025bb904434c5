#pragma once
// One item: the component on the item's own scene object. Its kind is fixed by its class.
// Position, rotation and parent belong to the visual side (StackView); stacks only reference items.
//
// A stack never lists an item that is gone: the stack holding an item is remembered here, and an
// item destroyed while still in it (rather than taken out first, as consumers do) leaves it from
// its OnDestroy, before its memory goes.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

class StackPresenter;

class Stackable : public engine::Component {
public:
    virtual StackableType Type() const = 0;
    // The stack that holds this item now, or nullptr.
    StackPresenter* Holder() const { return _holder.Get(); }

    // Final so that no item class can skip leaving its stack.
    void OnDestroy() final;
    // An item that never woke gets no OnDestroy; it still leaves its stack (quietly) as it goes.
    ~Stackable() override;

private:
    friend class StackPresenter;
    engine::Ref<StackPresenter> _holder;
};

// Items that carry nothing beyond their kind.
template <StackableType Kind> class SimpleStackable : public Stackable {
public:
    StackableType Type() const override { return Kind; }
};

class Flower final : public SimpleStackable<StackableType::Flower> {};
class Wood final : public SimpleStackable<StackableType::Wood> {};
class Stone final : public SimpleStackable<StackableType::Stone> {};
class Bouquet final : public SimpleStackable<StackableType::Bouquet> {};
class Tombstone final : public SimpleStackable<StackableType::Tombstone> {};
class UpgradedBouquet final : public SimpleStackable<StackableType::UpgradedBouquet> {};
class UpgradedTombstone final : public SimpleStackable<StackableType::UpgradedTombstone> {};
