/*
 * Follows the first two customers through their cash desk states and turns each stage into a
 * condition that steps can wait on; three stages of the first customer also send an analytics
 * name. OnSpawned() sorts arrivals by the spawner's count, and OnFirst() or OnSecond() stores the
 * customer and subscribes to what he does next. The later handlers run off those subscriptions.
 */
#include "tutorial/TutorialCustomer.h"

#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "customers/TakeCashDeskState.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "stacks/StackPresenter.h"

void TutorialCustomer::Reflect(engine::Fields& f) {
    f("_spawner", _spawner);
    f("_graveyardWall", _graveyardWall);
}

void TutorialCustomer::Enable() {
    if (CustomerSpawner* spawner = _spawner.Get()) {
        // Enabling again while already listening must not subscribe a second time.
        if (!_listeningSpawner) spawner->Spawned.Subscribe(this, &TutorialCustomer::OnSpawned);
        _listeningSpawner = spawner;
    }
    if (engine::SceneObject* wall = _graveyardWall.Get()) wall->SetActive(true);
}

void TutorialCustomer::Disable() {
    if (CustomerSpawner* spawner = _listeningSpawner.Get()) spawner->Spawned.Unsubscribe(this, &TutorialCustomer::OnSpawned);
    _listeningSpawner.Reset();
    ListenToFirst(false);
}

void TutorialCustomer::OnSpawned(Customer* customer) {
    CustomerSpawner* spawner = _spawner.Get();
    if (!customer || !spawner) return;
    // The count is taken to include the newcomer: 1 makes him the first, 2 the second, and 3 or
    // more is ignored.
    const int32_t count = spawner->SpawnedCount();
    if (count == 1) OnFirst(customer);
    else if (count == 2) OnSecond(customer);
}

void TutorialCustomer::OnFirst(Customer* customer) {
    // The count can come back to 1 after the opening customers have left; the completed condition
    // keeps the first one in place.
    if (_spawnedCondition->Completed()) return;
    _firstCustomer = customer;
    _takeCashDeskState = customer->object().GetComponentInChildren<TakeCashDeskState>(true);
    _firstCustomerStack = customer->Stack();
    engine::SceneObject* point = customer->scene().CreateObject("Point", &customer->object());
    point->transform().SetLocalPosition(glm::vec3(0.f, kPointHeight, 0.f));
    _point = point;
    ListenToFirst(true);
    // Completed only once the customer, his marker and the subscriptions are in place, so a step
    // released by it finds them ready.
    _spawnedCondition->Complete();
    Send("first_customer_spawned");
}

void TutorialCustomer::ListenToFirst(bool on) {
    TakeCashDeskState* state = _takeCashDeskState.Get();
    // Calls that ask for the present state do nothing, so the two handlers are not subscribed
    // twice.
    if (on == _firstListened) return;
    _firstListened = on;
    if (!state) return;
    if (on) {
        state->TookTable.Subscribe(this, &TutorialCustomer::OnTookTable);
        state->TookAllItems.Subscribe(this, &TutorialCustomer::OnFirstTookAllItems);
    } else {
        state->TookTable.Unsubscribe(this, &TutorialCustomer::OnTookTable);
        state->TookAllItems.Unsubscribe(this, &TutorialCustomer::OnFirstTookAllItems);
    }
}

void TutorialCustomer::OnTookTable(Customer* /*customer*/) {
    Send("first_customer_made_order");
    StartRoutine(CompleteLater());
}

engine::Routine TutorialCustomer::CompleteLater() {
    co_await engine::Seconds(kWaitAfterTable);
    _waitConditions->Complete();
}

void TutorialCustomer::OnFirstTookAllItems() {
    _gotItem->Complete();
    Send("first_customer_took_items");
    // Subscribed only now, so items that left the stack before he had his goods do not count as
    // given.
    if (StackPresenter* stack = _firstCustomerStack.Get())
        stack->Removed.Subscribe(this, &TutorialCustomer::OnFirstStackRemoved);
}

void TutorialCustomer::OnFirstStackRemoved(Stackable* /*item*/) {
    // One removal is enough: of three items on the stack, the first to leave completes the
    // condition and the other two are not heard.
    if (StackPresenter* stack = _firstCustomerStack.Get())
        stack->Removed.Unsubscribe(this, &TutorialCustomer::OnFirstStackRemoved);
    _gaveItem->Complete();
}

void TutorialCustomer::OnSecond(Customer* customer) {
    // The spawner's count is of customers present: once the opening pair has gone a later one can
    // come at a count of 2 again, and must not take the second's place.
    if (_secondCustomerSpawnedCondition->Completed()) return;
    _secondCustomer = customer;
    _secondCustomerState = customer->object().GetComponentInChildren<TakeCashDeskState>(true);
    if (TakeCashDeskState* state = _secondCustomerState.Get())
        state->TookAllItems.Subscribe(this, &TutorialCustomer::OnSecondTookAllItems);
    _secondCustomerSpawnedCondition->Complete();
}

void TutorialCustomer::OnSecondTookAllItems() {
    if (TakeCashDeskState* state = _secondCustomerState.Get())
        state->TookAllItems.Unsubscribe(this, &TutorialCustomer::OnSecondTookAllItems);
    _customerGoToGraveyard->Complete();
    if (engine::SceneObject* wall = _graveyardWall.Get()) wall->SetActive(false);
}
