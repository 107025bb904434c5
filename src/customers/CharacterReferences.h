#pragma once
// The shared stations that the states of every non-player character look up: a spawner holds one
// and hands it to each character it makes. Every field is level data; ConveyorsContainer starts
// with the conveyors the level lists and grows as buy zones unlock more (ConveyorList, which
// sees only the ConveyorsContainerHolder base).
//
// The customers' states read this header without linking brind_ai (brind_ai names their queues
// and desks, so it comes after them), so every accessor stays inline here, and the class keeps no
// out-of-line virtual member that would pin its type information to this library. The stations are
// only declared: the accessors hand out pointers, and only Reflect needs the full types.

#include <vector>

#include "platform/scene/Ref.h"
#include "production/ConveyorsContainerHolder.h"

class CashDeskList;
class Conveyor;
class CustomerQueue;
class GravesContainer;
class ShopQueues;
class StackPresenter;
class TimerStackableProducer;
namespace engine {
class Fields;
}

class CharacterReferences : public ConveyorsContainerHolder {
public:
    // Resource producers, for the assistants that deliver raw materials.
    const std::vector<engine::Ref<TimerStackableProducer>>& Producers() const { return _producers; }
    // ConveyorsContainer(): from ConveyorsContainerHolder.
    ::ShopQueues* ShopQueues() const { return _shopQueues.Get(); }
    CustomerQueue* GraveyardQueue() const { return _graveyardQueue.Get(); }
    CustomerQueue* CrematoryQueue() const { return _crematoryQueue.Get(); }
    CashDeskList* CashDesks() const { return _cashDesks.Get(); }
    // Customers walk there to leave.
    engine::SceneObject* ExitPoint() const { return _exitPoint.Get(); }
    Conveyor* CrematoryConveyor() const { return _crematoryConveyor.Get(); }
    engine::SceneObject* UrnStorage() const { return _urnStorage.Get(); }
    StackPresenter* UrnStack() const { return _urnStack.Get(); }
    // The graves, for the gravedigger assistants (and the customers who take one).
    ::GravesContainer* GravesContainer() const { return _gravesContainer.Get(); }

    void Reflect(engine::Fields& f);
    void SetProducers(std::vector<TimerStackableProducer*> producers);
    // Set-up from code (level data sets the same fields).
    void ConfigureShop(::ShopQueues* shopQueues, CashDeskList* cashDesks, engine::SceneObject* exitPoint,
                       CustomerQueue* graveyardQueue = nullptr, CustomerQueue* crematoryQueue = nullptr);
    void ConfigureGraveyard(::GravesContainer* graves, Conveyor* crematoryConveyor, engine::SceneObject* urnStorage,
                            StackPresenter* urnStack);

private:
    std::vector<engine::Ref<TimerStackableProducer>> _producers;
    engine::Ref<::ShopQueues> _shopQueues;
    engine::Ref<CustomerQueue> _graveyardQueue;
    engine::Ref<CustomerQueue> _crematoryQueue;
    engine::Ref<CashDeskList> _cashDesks;
    engine::Ref<engine::SceneObject> _exitPoint;
    engine::Ref<Conveyor> _crematoryConveyor;
    engine::Ref<engine::SceneObject> _urnStorage;
    engine::Ref<StackPresenter> _urnStack;
    engine::Ref<::GravesContainer> _gravesContainer;
};
