/*
 * Assembles what a concrete script supplies: its event sources and its steps. The sources are
 * asked for once and then switched on and off together, while the steps are wrapped in a sequence
 * that ends by raising SequanceStepsEnded and is returned unexecuted. Waiting for a condition is a
 * routine of this component.
 */
#include "tutorial/TutorialBehaviour.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialObjectArrow.h"
#include "tutorial/TutorialPlayerArrow.h"
#include "tutorial/TutorialCamera.h"
#include "tutorial/TutorialSteps.h"

void TutorialBehaviour::Reflect(engine::Fields& f) {
    f("ObjectArrow", ObjectArrow);
    f("PlayerArrow", PlayerArrow);
    f("Camera", Camera);
    f("DelayBeforeOpen", DelayBeforeOpen);
    f("OpenDuration", OpenDuration);
}

void TutorialBehaviour::Enable() {
    // A flag, not a test for an empty list: a script without sources would otherwise be asked
    // again each time.
    if (!_objectEventSourcesBuilt) {
        _objectEventSources = GetTutorialObjectEventSources();
        _objectEventSourcesBuilt = true;
    }
    for (ITutorialObjectEventSource* source : _objectEventSources)
        if (source) source->Enable();
}

void TutorialBehaviour::Disable() {
    if (!_objectEventSourcesBuilt) throw engine::InvalidOperationException("The tutorial was never enabled");
    for (ITutorialObjectEventSource* source : _objectEventSources)
        if (source) source->Disable();
}

ITutorialStep& TutorialBehaviour::CreateTutorialSequenceSteps() {
    SequenceSteps::Steps steps;
    steps.push_back(GetTutorialSequanceSteps());
    steps.push_back(std::make_unique<ActionStep>([this] { SequanceStepsEnded.Raise(); }));
    _scripts.push_back(SequenceSteps::Create(*this, std::move(steps)));
    // The vector holds pointers, so this reference stays valid when a later script makes it grow.
    return *_scripts.back();
}

std::vector<ITutorialArrow*> TutorialBehaviour::Arrows() const {
    return {ObjectArrow.Get(), PlayerArrow.Get()};
}

void TutorialBehaviour::WaitUntil(std::shared_ptr<const ITutorialStepCondition> condition, std::function<void()> action) {
    StartRoutine(WaitRoutine(std::move(condition), std::move(action)));
}

engine::Routine TutorialBehaviour::WaitRoutine(std::shared_ptr<const ITutorialStepCondition> condition,
                                               std::function<void()> action) {
    // The parameter lives in the coroutine's frame, so the captured reference holds across frames.
    // A null condition counts as met.
    co_await engine::Until([&condition] { return !condition || condition->Completed(); });
    if (action) action();
}
