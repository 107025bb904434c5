/*
 * Binds the shared station references to level data and lets code replace the producers.
 */
#include "ai/CharacterReferences.h"

#include "platform/data/Fields.h"
#include "production/TimerStackableProducer.h"

void CharacterReferences::Reflect(engine::Fields& f) {
    f("_producers", _producers);
    f("_conveyorsContainer", _conveyorsContainer);
}

// Replaces the whole list; an empty vector clears it.
void CharacterReferences::SetProducers(std::vector<TimerStackableProducer*> producers) {
    _producers.assign(producers.begin(), producers.end());
}
