#pragma once
// The tutorial's script is made of steps: each is executed once by whoever runs it and then reports
// Completed, at once or on a later frame. Conditions are what waiting steps wait for.

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual bool Completed() const = 0;
    virtual void Execute() = 0;
};

class ITutorialStepCondition {
public:
    virtual ~ITutorialStepCondition() = default;
    virtual bool Completed() const = 0;
};
