/*
 * Finds the conveyor and leaves the watching to the base class. While _conveyor is empty it
 * listens for the unlock; OnUnlocked() fills it in, drops that subscription and starts watching.
 * From then on Enable() and Disable() take the same branch as for a conveyor given in the data.
 */
#include "tutorial/TutorialConveyor.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/TutorialConveyorEventSource.h"
#include "unlocking/UnlockableReference.h"

void TutorialConveyor::Reflect(engine::Fields& f) {
    f("_conveyorReference", _conveyorReference);
    f("_conveyor", _conveyor);
}

void TutorialConveyor::Configure(UnlockableReference* conveyorReference) { _conveyorReference = conveyorReference; }

void TutorialConveyor::Enable() {
    if (_conveyor) Watch(_conveyor.Get());
    else ListenToReference(true);
}

void TutorialConveyor::Disable() {
    if (!_conveyor) ListenToReference(false);
    else StopWatching();
}

void TutorialConveyor::ListenToReference(bool on) {
    if (on) {
        // Drops the earlier subscription first, so repeated calls do not pile up.
        ListenToReference(false);
        if (UnlockableReference* reference = _conveyorReference.Get()) {
            reference->Unlocked.Subscribe(this, &TutorialConveyor::OnUnlocked);
            _listeningReference = reference;
        }
    } else {
        if (UnlockableReference* reference = _listeningReference.Get())
            reference->Unlocked.Unsubscribe(this, &TutorialConveyor::OnUnlocked);
        _listeningReference.Reset();
    }
}

void TutorialConveyor::OnUnlocked(engine::Component* instance, bool /*onLoad*/, const std::string& /*guid*/) {
    if (!instance) return;
    auto* source = instance->object().GetComponentInChildren<TutorialConveyorEventSource>(true);
    if (!source) return;
    _conveyor = source;
    ListenToReference(false);
    source->object().SetActive(false);
    // This subscribes to the source's own events, so the subscription holds while the object is
    // hidden and serves once it is shown.
    Watch(source);
}
