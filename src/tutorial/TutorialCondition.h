#pragma once
// A condition that something in the game completes once; it is never set back. Shared between the
// tutorial object that completes it and the steps that wait on it, so neither outlives the other's
// flag.

#include <memory>

#include "tutorial/ITutorialStep.h"

class TutorialCondition : public ITutorialStepCondition {
public:
    bool Completed() const override { return _completed; }
    void Complete() { _completed = true; }

private:
    bool _completed = false;
};

using TutorialConditionPtr = std::shared_ptr<TutorialCondition>;
inline TutorialConditionPtr MakeTutorialCondition() { return std::make_shared<TutorialCondition>(); }
