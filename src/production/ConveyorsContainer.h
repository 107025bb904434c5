#pragma once
// The conveyors unlocked so far, in order of unlocking, as assistants see them: where to deliver a
// resource and where to fetch a product. Held by the scene's CharacterReferences. Lookups go in
// list order, so of two conveyors with the same product the one unlocked first is chosen.

#include <vector>

#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

class Conveyor;
namespace engine {
class Fields;
}

class ConveyorsContainer {
public:
    // Destroyed conveyors read as empty entries and are skipped by the lookups.
    const std::vector<engine::Ref<Conveyor>>& Conveyors() const { return _conveyors; }
    void Add(Conveyor* conveyor);

    Conveyor* GetByProducibleType(StackableType type) const;
    Conveyor* GetByResourceType(StackableType type) const;
    // The kinds of all conveyors, in list order, duplicates kept.
    std::vector<StackableType> GetProducibleTypes() const;
    std::vector<StackableType> GetResourceTypes() const;

    // Conveyors placed in the level from the start may be listed by the data.
    void Reflect(engine::Fields& f);

private:
    std::vector<engine::Ref<Conveyor>> _conveyors;
};
