#pragma once
// The base of a scripted tutorial: a concrete script names its tutorial objects and builds its
// steps; this runs them. Enable()/Disable() switch the tutorial objects' watching on and off (the
// list is built on the first Enable(); Disable() before it is a misuse). The steps belong to the
// behaviour and run on its routines.

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/SequenceSteps.h"

class ITutorialArrow;
class ITutorialObjectEventSource;
class TutorialCamera;
class TutorialObjectArrow;
class TutorialPlayerArrow;

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialBehaviour : public engine::Component {
public:
    engine::Ref<TutorialObjectArrow> ObjectArrow;
    engine::Ref<TutorialPlayerArrow> PlayerArrow;
    engine::Ref<TutorialCamera> Camera;
    float DelayBeforeOpen = 0.35f;
    float OpenDuration = 1.f;

    // After the script's last step.
    engine::Event<> SequanceStepsEnded;

    void Enable();
    void Disable();
    // The script followed by an action that raises SequanceStepsEnded; kept by the behaviour.
    ITutorialStep& CreateTutorialSequenceSteps();
    // Calls `action` (if any) once `condition` holds, tested at once and then once per frame.
    void WaitUntil(std::shared_ptr<const ITutorialStepCondition> condition, std::function<void()> action);

    virtual void Initialize(std::function<void()> onInitialized) = 0;

    void Reflect(engine::Fields& f);

protected:
    virtual std::unique_ptr<ITutorialStep> GetTutorialSequanceSteps() = 0;
    virtual std::vector<ITutorialObjectEventSource*> GetTutorialObjectEventSources() = 0;

    // Both arrows, object arrow first.
    std::vector<ITutorialArrow*> Arrows() const;

private:
    engine::Routine WaitRoutine(std::shared_ptr<const ITutorialStepCondition> condition, std::function<void()> action);

    std::vector<ITutorialObjectEventSource*> _objectEventSources;
    bool _objectEventSourcesBuilt = false;
    std::vector<std::unique_ptr<ITutorialStep>> _scripts;
};
