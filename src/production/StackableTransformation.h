#pragma once
// What a conveyor turns its input into. Type is the kind it produces (assistants look conveyors up
// by it); Transform gives the template of the product for the item that was processed, read before
// that item is destroyed.

#include <optional>

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "stacks/Stackable.h"

namespace engine {
class Fields;
}

class StackableTransformation : public engine::Component {
public:
    virtual StackableType Type() const = 0;
    virtual engine::Template<Stackable> Transform(Stackable* removedItem) = 0;
};

// Always the same product (wood -> coffin).
class FixedTransformation : public StackableTransformation {
public:
    // The template's kind, read from it once.
    StackableType Type() const override;
    engine::Template<Stackable> Transform(Stackable*) override { return _stackable; }

    void Reflect(engine::Fields& f);
    void SetStackable(engine::Template<Stackable> product) {
        _stackable = product;
        _type.reset();
    }

private:
    engine::Template<Stackable> _stackable;
    mutable std::optional<StackableType> _type;
};

// The crematorium: a coffin (a flower coffin too) becomes a fresh copy of the urn its body named.
// Anything else is refused with InvalidOperationException("Invalid parameter"); the input zone's
// kinds keep other items out.
class DeadBodyTransformation : public StackableTransformation {
public:
    StackableType Type() const override { return StackableType::DeadBody; }
    // Empty for a coffin that carries no urn (one that never held a body).
    engine::Template<Stackable> Transform(Stackable* removedItem) override;
};
