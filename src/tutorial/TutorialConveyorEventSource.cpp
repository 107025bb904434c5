/*
 * Turns the item notifications of two stacks into three events without arguments, so a listener
 * needs to know nothing of stacks or items. The subscriptions are made in OnEnable() and dropped
 * in OnDisable(), both through Listen().
 */
#include "tutorial/TutorialConveyorEventSource.h"

#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

void TutorialConveyorEventSource::Reflect(engine::Fields& f) {
    f("_startPoint", _startPoint);
    f("_endPoint", _endPoint);
    f("_startStack", _startStack);
    f("_endStack", _endStack);
}

void TutorialConveyorEventSource::OnEnable() { Listen(true); }
void TutorialConveyorEventSource::OnDisable() { Listen(false); }

void TutorialConveyorEventSource::Listen(bool on) {
    // Either stack may be missing. Both are looked up on each call, so switching off reaches the
    // stacks that were switched on only while the references stay the same.
    StackPresenter* start = _startStack.Get();
    StackPresenter* end = _endStack.Get();
    if (on) {
        if (start) start->Added.Subscribe(this, &TutorialConveyorEventSource::OnStartAdded);
        if (end) {
            end->Added.Subscribe(this, &TutorialConveyorEventSource::OnEndAdded);
            end->Removed.Subscribe(this, &TutorialConveyorEventSource::OnEndRemoved);
        }
    } else {
        if (start) start->Added.Unsubscribe(this, &TutorialConveyorEventSource::OnStartAdded);
        if (end) {
            end->Added.Unsubscribe(this, &TutorialConveyorEventSource::OnEndAdded);
            end->Removed.Unsubscribe(this, &TutorialConveyorEventSource::OnEndRemoved);
        }
    }
}
