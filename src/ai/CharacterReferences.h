#pragma once
// The shared stations that the states of every non-player character look up: a spawner holds one
// and hands it to each character it makes. Every field is level data; ConveyorsContainer starts
// with the conveyors the level lists and grows as buy zones unlock more (ConveyorList).
//
// brind_production reads this header without linking brind_ai (ConveyorList adds to the
// container, and brind_ai itself depends on production), so members that production calls stay
// inline here, and the class keeps no out-of-line virtual member that would pin its type
// information to this library.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "production/ConveyorsContainer.h"

class TimerStackableProducer;
namespace engine {
class Fields;
}

class CharacterReferences : public engine::Component {
public:
    // Resource producers, for the assistants that deliver raw materials.
    const std::vector<engine::Ref<TimerStackableProducer>>& Producers() const { return _producers; }
    ::ConveyorsContainer& ConveyorsContainer() { return _conveyorsContainer; }
    const ::ConveyorsContainer& ConveyorsContainer() const { return _conveyorsContainer; }

    void Reflect(engine::Fields& f);
    void SetProducers(std::vector<TimerStackableProducer*> producers);

private:
    std::vector<engine::Ref<TimerStackableProducer>> _producers;
    ::ConveyorsContainer _conveyorsContainer;
};
