/*
 * Follows one event source at a time and turns its three events into completed conditions, two of
 * them also into analytics names. _conveyor is the known station and answers the queries for its
 * points; _watching is the source actually subscribed to, so StopWatching() can end the watch and
 * leave the station known.
 */
#include "tutorial/TutorialConveyorWatcher.h"

#include "platform/scene/SceneObject.h"
#include "tutorial/TutorialConveyorEventSource.h"

engine::SceneObject* TutorialConveyorWatcher::StationObject() const {
    TutorialConveyorEventSource* source = _conveyor.Get();
    return source ? &source->object() : nullptr;
}

engine::SceneObject* TutorialConveyorWatcher::InPoint() const {
    TutorialConveyorEventSource* source = _conveyor.Get();
    return source ? source->StartPoint() : nullptr;
}

engine::SceneObject* TutorialConveyorWatcher::OutPoint() const {
    TutorialConveyorEventSource* source = _conveyor.Get();
    return source ? source->EndPoint() : nullptr;
}

void TutorialConveyorWatcher::Watch(TutorialConveyorEventSource* source) {
    // Runs before the null test, so Watch(nullptr) still ends the earlier watch, and watching the
    // same source again does not double the handlers.
    StopWatching();
    if (!source) return;
    source->InStartStackAdded.Subscribe(this, &TutorialConveyorWatcher::OnIn);
    source->InEndStackAdded.Subscribe(this, &TutorialConveyorWatcher::OnOutAdded);
    source->FromEndStackRemoved.Subscribe(this, &TutorialConveyorWatcher::OnOutRemoved);
    _watching = source;
}

void TutorialConveyorWatcher::StopWatching() {
    if (TutorialConveyorEventSource* source = _watching.Get()) {
        source->InStartStackAdded.Unsubscribe(this, &TutorialConveyorWatcher::OnIn);
        source->InEndStackAdded.Unsubscribe(this, &TutorialConveyorWatcher::OnOutAdded);
        source->FromEndStackRemoved.Unsubscribe(this, &TutorialConveyorWatcher::OnOutRemoved);
    }
    _watching.Reset();
}

void TutorialConveyorWatcher::OnIn() {
    // Set before the name goes out, so a handler of that event already finds the condition met.
    // Repeats change nothing here, but the name is sent each time.
    _inCondition->Complete();
    Send(_inEvent);
}

void TutorialConveyorWatcher::OnOutAdded() { _outAddedCondition->Complete(); }

void TutorialConveyorWatcher::OnOutRemoved() {
    _outRemovedCondition->Complete();
    Send(_outRemovedEvent);
}
