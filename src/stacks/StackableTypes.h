#pragma once
// One group of item kinds that may share a stack (a data asset, shared between the stacks that
// name it).

#include <algorithm>
#include <vector>

#include "platform/data/Asset.h"
#include "stacks/StackableType.h"

class StackableTypes : public engine::Asset {
public:
    StackableTypes() = default;
    explicit StackableTypes(std::vector<StackableType> types) : _stackableTypes(std::move(types)) {}

    const std::vector<StackableType>& Value() const { return _stackableTypes; }
    template <class F> void Reflect(F& f) { f("_stackableTypes", _stackableTypes); }

    bool Contains(StackableType type) const {
        return std::find(_stackableTypes.begin(), _stackableTypes.end(), type) != _stackableTypes.end();
    }

protected:
    std::vector<StackableType> _stackableTypes;
};
