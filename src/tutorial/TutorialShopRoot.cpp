/*
 * Gates the tutorial on a stored key and drives it from start to end. OnEnable subscribes and
 * switches the parts on, OnStart launches a delayed routine that initialises the behaviour and
 * executes its steps, and the end event stores the key and switches the behaviour and analytics
 * off. The subscribed behaviour is remembered, so that SwitchOff unsubscribes from that same one.
 */
#include "tutorial/TutorialShopRoot.h"

#include "platform/data/Fields.h"
#include "platform/store/KeyValueStore.h"
#include "tutorial/MoveTutorial.h"
#include "tutorial/TutorialAnalytics.h"
#include "tutorial/TutorialBehaviour.h"

void TutorialShopRoot::Reflect(engine::Fields& f) {
    f("_tutorialBehaviour", _tutorialBehaviour);
    f("_moveTutorial", _moveTutorial);
    f("_tutorialAnalytics", _tutorialAnalytics);
}

bool TutorialShopRoot::Completed() const {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    return store && store->HasKey(kSaveKey);
}

void TutorialShopRoot::OnEnable() {
    if (Completed()) return;
    if (TutorialBehaviour* tutorial = _tutorialBehaviour.Get()) {
        tutorial->SequanceStepsEnded.Subscribe(this, &TutorialShopRoot::OnSequenceEnded);
        _listening = tutorial;
    }
    if (MoveTutorial* hint = _moveTutorial.Get()) hint->Enable();
    if (TutorialBehaviour* tutorial = _tutorialBehaviour.Get()) tutorial->Enable();
    if (TutorialAnalytics* analytics = _tutorialAnalytics.Get()) analytics->Enable();
}

void TutorialShopRoot::OnStart() {
    if (Completed()) return;
    StartRoutine(StartAfterDelay());
}

engine::Routine TutorialShopRoot::StartAfterDelay() {
    co_await engine::Seconds(kStartDelay);
    TutorialBehaviour* tutorial = _tutorialBehaviour.Get();
    if (!tutorial) co_return;
    tutorial->Initialize([this] {
        // Looked up afresh, as this callback can run many frames later, once the first customer
        // has appeared.
        if (TutorialBehaviour* t = _tutorialBehaviour.Get()) {
            _running = true;
            t->CreateTutorialSequenceSteps().Execute();
        }
    });
}

void TutorialShopRoot::OnSequenceEnded() {
    // The key goes in before Finished is raised, so a listener that asks Completed() gets true,
    // provided there is a store.
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetInt(kSaveKey, 1);
    _running = false;
    SwitchOff();
    Finished.Raise();
}

void TutorialShopRoot::SwitchOff() {
    if (TutorialBehaviour* tutorial = _listening.Get()) {
        tutorial->SequanceStepsEnded.Unsubscribe(this, &TutorialShopRoot::OnSequenceEnded);
        tutorial->Disable();
    }
    _listening.Reset();
    if (TutorialAnalytics* analytics = _tutorialAnalytics.Get()) analytics->Disable();
}

void TutorialShopRoot::OnDisable() {
    // A completed tutorial was switched off when it ended, or was never switched on.
    if (Completed()) return;
    SwitchOff();
}
