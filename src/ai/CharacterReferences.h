#pragma once
// The shared stations that the states of every non-player character look up: a spawner holds one
// and hands it to each character it makes. Every field is level data; ConveyorsContainer starts
// with the conveyors the level lists and grows as buy zones unlock more (ConveyorList, which
// sees only the ConveyorsContainerHolder base).

#include <vector>

#include "platform/scene/Ref.h"
#include "production/ConveyorsContainerHolder.h"

class TimerStackableProducer;
namespace engine {
class Fields;
}

class CharacterReferences : public ConveyorsContainerHolder {
public:
    // Resource producers, for the assistants that deliver raw materials.
    const std::vector<engine::Ref<TimerStackableProducer>>& Producers() const { return _producers; }
    // ConveyorsContainer(): from ConveyorsContainerHolder.

    void Reflect(engine::Fields& f);
    void SetProducers(std::vector<TimerStackableProducer*> producers);

private:
    std::vector<engine::Ref<TimerStackableProducer>> _producers;
};
