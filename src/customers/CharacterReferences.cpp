/*
 * Fills in the shared stations, either from level data through Reflect or from code through the
 * setters. Both routes write the same fields, which the inline accessors in the header then read,
 * so whichever runs last wins.
 */
#include "customers/CharacterReferences.h"

#include "customers/CashDeskList.h"
#include "customers/CustomerQueue.h"
#include "customers/ShopQueues.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"
#include "production/Conveyor.h"
#include "production/TimerStackableProducer.h"
#include "stacks/StackPresenter.h"

void CharacterReferences::Reflect(engine::Fields& f) {
    f("_producers", _producers);
    f("_shopQueues", _shopQueues);
    f("_graveyardQueue", _graveyardQueue);
    f("_crematoryQueue", _crematoryQueue);
    f("_cashDesks", _cashDesks);
    // Declared in the base class; no setter below touches it, so in this file only Reflect reaches
    // it.
    f("_conveyorsContainer", _conveyorsContainer);
    f("_exitPoint", _exitPoint);
    f("_crematoryConveyor", _crematoryConveyor);
    f("_urnStorage", _urnStorage);
    f("_urnStack", _urnStack);
    f("_gravesContainer", _gravesContainer);
}

void CharacterReferences::SetProducers(std::vector<TimerStackableProducer*> producers) {
    // Replaces the whole list instead of adding to it; an empty vector clears it.
    _producers.assign(producers.begin(), producers.end());
}

// The two queues default to null, so a later call that omits them also clears queues set earlier.
void CharacterReferences::ConfigureShop(::ShopQueues* shopQueues, CashDeskList* cashDesks, engine::SceneObject* exitPoint,
                                        CustomerQueue* graveyardQueue, CustomerQueue* crematoryQueue) {
    _shopQueues = shopQueues;
    _cashDesks = cashDesks;
    _exitPoint = exitPoint;
    _graveyardQueue = graveyardQueue;
    _crematoryQueue = crematoryQueue;
}

void CharacterReferences::ConfigureGraveyard(::GravesContainer* graves, Conveyor* crematoryConveyor,
                                             engine::SceneObject* urnStorage, StackPresenter* urnStack) {
    _gravesContainer = graves;
    _crematoryConveyor = crematoryConveyor;
    _urnStorage = urnStorage;
    _urnStack = urnStack;
}
