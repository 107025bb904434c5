/*
 * Keeps a growing list of conveyor references and answers each query by scanning it from the
 * front. Entries are not removed, so destroyed conveyors stay in the list.
 */
#include "production/ConveyorsContainer.h"

#include "platform/data/Fields.h"
#include "production/Conveyor.h"

void ConveyorsContainer::Reflect(engine::Fields& f) { f("_conveyors", _conveyors); }

// Does not look for duplicates: a conveyor added twice shows up twice in the type lists.
void ConveyorsContainer::Add(Conveyor* conveyor) { _conveyors.emplace_back(conveyor); }

Conveyor* ConveyorsContainer::GetByProducibleType(StackableType type) const {
    for (const auto& ref : _conveyors)
        if (Conveyor* c = ref.Get(); c && c->ProducibleType() == type) return c;
    return nullptr;
}

Conveyor* ConveyorsContainer::GetByResourceType(StackableType type) const {
    for (const auto& ref : _conveyors)
        if (Conveyor* c = ref.Get(); c && c->ResourceType() == type) return c;
    return nullptr;
}

// Positions need not match Conveyors(): with the first of three destroyed, the result has two
// entries and starts with the second conveyor's kind.
std::vector<StackableType> ConveyorsContainer::GetProducibleTypes() const {
    std::vector<StackableType> types;
    for (const auto& ref : _conveyors)
        if (Conveyor* c = ref.Get()) types.push_back(c->ProducibleType());
    return types;
}

std::vector<StackableType> ConveyorsContainer::GetResourceTypes() const {
    std::vector<StackableType> types;
    for (const auto& ref : _conveyors)
        if (Conveyor* c = ref.Get()) types.push_back(c->ResourceType());
    return types;
}
