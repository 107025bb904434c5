#pragma once
// One item: the component on the item's own scene object. Its kind is fixed by its class.
// Position, rotation and parent belong to the visual side (StackView); stacks only reference items.

#include "platform/scene/Component.h"
#include "stacks/StackableType.h"

class Stackable : public engine::Component {
public:
    virtual StackableType Type() const = 0;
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
