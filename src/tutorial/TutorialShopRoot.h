#pragma once
// Runs the first game's tutorial once per player. Unless "TutorialMarrowby" is in the store: when
// enabled it shows the movement hint and switches the tutorial objects and the tutorial's analytics
// on; 0.5 s after it starts it has the tutorial initialised (which waits for the first customer)
// and then runs its steps. When they end, 1 is stored under the key, everything is switched off
// and Finished is raised. A level left before the end stores nothing: the next game starts the
// tutorial from its first step.

#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MoveTutorial;
class TutorialAnalytics;
class TutorialBehaviour;

namespace engine {
class Fields;
}

class TutorialShopRoot : public engine::Component {
public:
    static constexpr const char* kSaveKey = "TutorialMarrowby";
    static constexpr float kStartDelay = 0.5f;

    engine::Event<> Finished;

    // The key is stored (in the current world's store).
    bool Completed() const;
    // The steps are running now.
    bool Running() const { return _running; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    engine::Routine StartAfterDelay();
    void OnSequenceEnded();
    void SwitchOff();

    engine::Ref<TutorialBehaviour> _tutorialBehaviour;
    engine::Ref<MoveTutorial> _moveTutorial;
    engine::Ref<TutorialAnalytics> _tutorialAnalytics;
    engine::Ref<TutorialBehaviour> _listening;
    bool _running = false;
};
