#pragma once
// Steps run one after another, each to completion before the next; a step that completes inside
// its Execute() lets the next start in the same frame. A sequence is itself a step, so sequences
// nest. It runs once: executing it again is an error ("Already execute"). With a skip condition
// that is already complete when it is executed it runs nothing and is done.
//
// An error raised by a step ends the sequence where it is (the host reports it like any routine's
// error); its Completed stays false and no later step runs.

#include <memory>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialStep.h"

namespace engine {
class Component;
}

class SequenceSteps : public ITutorialStep {
public:
    using Steps = std::vector<std::unique_ptr<ITutorialStep>>;

    static std::unique_ptr<SequenceSteps> Create(engine::Component& host, Steps steps);
    static std::unique_ptr<SequenceSteps> Create(engine::Component& host,
                                                 std::shared_ptr<const ITutorialStepCondition> skipCondition,
                                                 Steps steps);

    SequenceSteps(engine::Component& host, std::shared_ptr<const ITutorialStepCondition> skipCondition, Steps steps);

    bool Completed() const override { return _completed; }
    void Execute() override;
    // The step running now (or last run); -1 before any.
    int CurrentIndex() const { return _current; }
    size_t Count() const { return _tutorialSteps.size(); }

private:
    engine::Routine Run();

    engine::Ref<engine::Component> _host;
    Steps _tutorialSteps;
    std::shared_ptr<const ITutorialStepCondition> _skipCondition;
    bool _executing = false;
    bool _completed = false;
    int _current = -1;
};
