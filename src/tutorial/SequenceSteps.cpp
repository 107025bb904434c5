/*
 * Runs tutorial steps strictly in order, as a routine on the host component: each is executed once
 * and must report Completed before the next starts. A skip condition already met when Execute is
 * called completes the sequence without running a step.
 */
#include "tutorial/SequenceSteps.h"

#include "platform/base/Errors.h"
#include "platform/scene/Component.h"

std::unique_ptr<SequenceSteps> SequenceSteps::Create(engine::Component& host, Steps steps) {
    return std::make_unique<SequenceSteps>(host, nullptr, std::move(steps));
}

std::unique_ptr<SequenceSteps> SequenceSteps::Create(engine::Component& host,
                                                     std::shared_ptr<const ITutorialStepCondition> skipCondition,
                                                     Steps steps) {
    return std::make_unique<SequenceSteps>(host, std::move(skipCondition), std::move(steps));
}

SequenceSteps::SequenceSteps(engine::Component& host, std::shared_ptr<const ITutorialStepCondition> skipCondition,
                             Steps steps)
    : _host(&host), _tutorialSteps(std::move(steps)), _skipCondition(std::move(skipCondition)) {}

void SequenceSteps::Execute() {
    // Nothing here clears _executing, so a second call throws even after the sequence has
    // completed or been skipped.
    if (_executing) throw engine::InvalidOperationException("Already execute");
    _executing = true;
    if (_skipCondition && _skipCondition->Completed()) {
        _completed = true;
        return;
    }
    engine::Component* host = _host.Get();
    // The host is held by reference only and may be destroyed before Execute.
    if (!host) throw engine::InvalidOperationException("The tutorial that runs this sequence is gone");
    host->StartRoutine(Run());
}

engine::Routine SequenceSteps::Run() {
    for (size_t i = 0; i < _tutorialSteps.size(); ++i) {
        _current = static_cast<int>(i);
        ITutorialStep* step = _tutorialSteps[i].get();
        step->Execute();
        co_await engine::Until([step] { return step->Completed(); });
    }
    // An empty list comes straight here without waiting.
    _completed = true;
}
