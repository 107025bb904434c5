/*
 * Turns each item a producer gives while enabled into one tutorial event and a completed
 * condition, through a subscription that Enable makes and Disable drops.
 */
#include "tutorial/TutorialItemProducer.h"

#include "platform/data/Fields.h"
#include "production/TimerStackableProducer.h"

void TutorialItemProducer::Reflect(engine::Fields& f) {
    f("_itemProducer", _itemProducer);
    f("Point", _point);
}

void TutorialItemProducer::Enable() {
    // Dropping any earlier subscription first keeps repeated Enable calls from reporting one item
    // twice.
    Disable();
    if (TimerStackableProducer* producer = _itemProducer.Get()) {
        producer->ItemGave.Subscribe(this, &TutorialItemProducer::OnItemGave);
        _listening = producer;
    }
}

void TutorialItemProducer::Disable() {
    if (TimerStackableProducer* producer = _listening.Get())
        producer->ItemGave.Unsubscribe(this, &TutorialItemProducer::OnItemGave);
    _listening.Reset();
}

void TutorialItemProducer::OnItemGave(Stackable* /*item*/) {
    Send("player_took_wood");
    _gaveCondition->Complete();
}
