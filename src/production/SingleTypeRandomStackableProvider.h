#pragma once
// A provider of one kind with several interchangeable looks: each copy is drawn uniformly from the
// list. Copies are made under the provider's own transform, at the template's local pose, so they
// appear at the producer and fly from there into whatever stack receives them.
//
// Every template of the list must make the provider's kind. The authoring tool clears entries of
// another kind; our data has no such pass, so a stray entry is refused the first time it is copied
// (the copy is removed and InvalidOperationException names it) rather than slipping a wrong item
// into a stack.

#include <vector>

#include "production/StackableProvider.h"

namespace engine {
class Fields;
}

class SingleTypeRandomStackableProvider : public SingleTypeStackableProvider {
public:
    StackableType Type() const override { return _type; }
    Stackable* InstantiateStackable() override;
    // InvalidOperationException when the list is empty.
    engine::Template<Stackable> GetStackable() override;

    void Reflect(engine::Fields& f);
    void Configure(StackableType type, std::vector<engine::Template<Stackable>> looks) {
        _type = type;
        _stackableList = std::move(looks);
    }

private:
    StackableType _type = StackableType::Wood;
    std::vector<engine::Template<Stackable>> _stackableList;
};
