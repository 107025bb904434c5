/*
 * Watches one grave, given in the data or else the first in the container, and completes one
 * condition when it is buried and another when the whole graveyard is. Finding the grave can take
 * many frames, so Enable(), OnEnable() and Disable() share _watching and _finding to keep to one
 * search at a time.
 */
#include "tutorial/TutorialGrave.h"

#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"

void TutorialGrave::Reflect(engine::Fields& f) {
    f("_grave", _grave);
    f("_pointPosition", _pointPosition);
    f("_gravesContainer", _gravesContainer);
}

void TutorialGrave::Enable() {
    _watching = true;
    if (_grave) Listen(_grave.Get());
    // The tutorial may switch this on before it has woken; it looks for its grave from its own
    // enable on, then.
    else if (isActiveAndEnabled() && !IsRunning(_finding)) _finding = StartRoutine(FindGrave());
}

void TutorialGrave::OnEnable() {
    if (_watching && !_grave && !IsRunning(_finding)) _finding = StartRoutine(FindGrave());
}

void TutorialGrave::Disable() {
    _watching = false;
    // Without this, a search still under way would subscribe to the grave after the watch has
    // ended.
    StopRoutine(_finding);
    Listen(nullptr);
}

engine::Routine TutorialGrave::FindGrave() {
    co_await engine::Until([this] {
        GravesContainer* graves = _gravesContainer.Get();
        return graves && !graves->Graves().empty() && graves->Graves().front();
    });
    _grave = _gravesContainer->Graves().front().Get();
    Listen(_grave.Get());
}

void TutorialGrave::Listen(Grave* grave) {
    if (Grave* old = _listening.Get()) old->Updated.Unsubscribe(this, &TutorialGrave::OnUpdated);
    _listening.Reset();
    if (!grave) return;
    grave->Updated.Subscribe(this, &TutorialGrave::OnUpdated);
    _listening = grave;
}

void TutorialGrave::OnUpdated(Grave& grave) {
    // An update that leaves the grave open to interaction is not yet the burial.
    if (grave.CanInteract()) return;
    _buriedFirst->Complete();
    // Updated can come again during the wait; no second wait is started beside it.
    if (!IsRunning(_waitingAll)) _waitingAll = StartRoutine(WaitAllBuried());
    Send("grave_dug");
}

engine::Routine TutorialGrave::WaitAllBuried() {
    co_await engine::Until([this] {
        GravesContainer* graves = _gravesContainer.Get();
        // A grave counts once it is not Dug() and has a coffin. A container that is gone also ends
        // the wait.
        return !graves || graves->AllGraves([](const Grave& g) { return !g.Dug() && g.HasCoffin(); });
    });
    _buriedAll->Complete();
}
