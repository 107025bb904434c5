#pragma once
// The tutorial's elementary steps. Waiting steps poll on a routine of the host component they are
// given (the tutorial behaviour that owns them): they check at once, then once per frame, and stop
// with the host.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/ITutorialStep.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class ITutorialArrow;
class TutorialCamera;

// Base of the steps: Completed starts false and only the step sets it.
class TutorialStep : public ITutorialStep {
public:
    bool Completed() const override { return _completed; }

protected:
    bool _completed = false;
};

// Calls its action (if any) and is done.
class ActionStep : public TutorialStep {
public:
    explicit ActionStep(std::function<void()> action) : _action(std::move(action)) {}
    void Execute() override;

private:
    std::function<void()> _action;
};

// Waits a number of seconds of wall-clock time, so a sped-up or paused game clock does not change
// how long the player has to look. Executing it while it waits is an error ("Already execute");
// executed again afterwards it waits once more, its Completed staying true.
class DelayStep : public TutorialStep {
public:
    DelayStep(engine::Component& host, float duration) : _host(&host), _duration(duration) {}
    void Execute() override;
    bool Executing() const { return _executing; }

private:
    engine::Routine Wait();

    engine::Ref<engine::Component> _host;
    float _duration;
    bool _executing = false;
};

class WaitConditionStep : public TutorialStep {
public:
    WaitConditionStep(engine::Component& host, std::shared_ptr<const ITutorialStepCondition> condition)
        : _host(&host), _condition(std::move(condition)) {}
    void Execute() override;

private:
    engine::Routine Wait();

    engine::Ref<engine::Component> _host;
    std::shared_ptr<const ITutorialStepCondition> _condition;
};

// Switches the tutorial camera to a shot (and the player's input with it).
class ShowObjectStep : public TutorialStep {
public:
    ShowObjectStep(TutorialCamera* camera, std::string trigger);
    void Execute() override;

private:
    engine::Ref<TutorialCamera> _camera;
    std::string _trigger;
};

// Pops a station into view: shown at scale zero, grown to 1.2 times its scale over half the
// duration, then shrunk back over the other half. Completed as the shrinking starts. Executing it
// while it grows is an error ("Already execute").
class OpenObjectStep : public TutorialStep {
public:
    static constexpr float kOvershoot = 1.2f;

    OpenObjectStep(engine::SceneObject* gameObject, float openDuration);
    ~OpenObjectStep() override;
    void Execute() override;

private:
    void Shrink(glm::vec3 baseScale);

    engine::Ref<engine::SceneObject> _gameObject;
    float _openDuration;
    engine::TweenHandle _tweener;
    // The tween's callback outlives nothing: it checks this before touching the step.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Points every arrow, in order, at the target; no target hides them.
class PointerStep : public TutorialStep {
public:
    PointerStep(engine::SceneObject* target, std::vector<ITutorialArrow*> pointers)
        : _target(target), _pointers(std::move(pointers)) {}
    void Execute() override;

private:
    engine::Ref<engine::SceneObject> _target;
    std::vector<ITutorialArrow*> _pointers; // components of the level, which outlive the script
};
