#pragma once
// An icon record for one item kind (a data asset with no behaviour of its own).

#include <string>

#include "platform/data/Asset.h"
#include "stacks/StackableType.h"

namespace engine {
class Fields;
}

class StackableItemView : public engine::Asset {
public:
    StackableType Type = StackableType::Dollar;
    std::string Icon;

    void Reflect(engine::Fields& f);
};
