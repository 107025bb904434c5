#pragma once
// The tutorial's two customers: the spawner's opening pair. It records the first and the second
// customer spawned (by the spawner's count of customers present as each comes) and completes:
//  - SpawnedCondition / SecondCustomerSpawnedCondition as each arrives;
//  - WaitCondition 1 s after the first has taken a cash desk (laid its bodies down);
//  - GotItem when the first has taken its goods, GaveItem when an item then leaves its stack;
//  - CustomerGoToGraveyard when the second has taken its goods; the wall barring the player's way
//    to the graveyard (up while enabled) goes then.
// Any later customer changes nothing, even one that comes when the count is back at 1 or 2.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialCondition.h"

class Customer;
class CustomerSpawner;
class Stackable;
class StackPresenter;
class TakeCashDeskState;

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialCustomer : public engine::Component,
                         public ITutorialObjectEventSource,
                         public ITutorialAnalyticsEventSource {
public:
    static constexpr const char* kCameraTrigger = "ShowCustomer";
    static constexpr const char* kSecondCameraTrigger = "ShowSecondCustomer";
    static constexpr float kPointHeight = 2.f;
    static constexpr float kWaitAfterTable = 1.f;

    void Enable() override;
    void Disable() override;

    const TutorialConditionPtr& SpawnedCondition() const { return _spawnedCondition; }
    const TutorialConditionPtr& SecondCustomerSpawnedCondition() const { return _secondCustomerSpawnedCondition; }
    const TutorialConditionPtr& WaitCondition() const { return _waitConditions; }
    const TutorialConditionPtr& GotItem() const { return _gotItem; }
    const TutorialConditionPtr& GaveItem() const { return _gaveItem; }
    const TutorialConditionPtr& CustomerGoToGraveyard() const { return _customerGoToGraveyard; }

    Customer* FirstCustomer() const { return _firstCustomer.Get(); }
    Customer* SecondCustomer() const { return _secondCustomer.Get(); }
    // The marker over the first customer; none before it comes (or once it has gone).
    engine::SceneObject* Point() const { return _point.Get(); }

    void Reflect(engine::Fields& f);

private:
    void OnSpawned(Customer* customer);
    void OnFirst(Customer* customer);
    void OnSecond(Customer* customer);
    void OnTookTable(Customer* customer);
    void OnFirstTookAllItems();
    void OnFirstStackRemoved(Stackable* item);
    void OnSecondTookAllItems();
    void ListenToFirst(bool on);
    engine::Routine CompleteLater();

    engine::Ref<CustomerSpawner> _spawner;
    engine::Ref<engine::SceneObject> _graveyardWall;
    engine::Ref<CustomerSpawner> _listeningSpawner;

    engine::Ref<Customer> _firstCustomer;
    engine::Ref<Customer> _secondCustomer;
    engine::Ref<TakeCashDeskState> _takeCashDeskState;
    engine::Ref<TakeCashDeskState> _secondCustomerState;
    engine::Ref<StackPresenter> _firstCustomerStack;
    engine::Ref<engine::SceneObject> _point;
    bool _firstListened = false;

    TutorialConditionPtr _spawnedCondition = MakeTutorialCondition();
    TutorialConditionPtr _secondCustomerSpawnedCondition = MakeTutorialCondition();
    TutorialConditionPtr _waitConditions = MakeTutorialCondition();
    TutorialConditionPtr _gotItem = MakeTutorialCondition();
    TutorialConditionPtr _gaveItem = MakeTutorialCondition();
    TutorialConditionPtr _customerGoToGraveyard = MakeTutorialCondition();
};
