/*
 * Implements steps that share one contract: Execute starts the work, and _completed turns true
 * when the sequence may go on. Action, camera and pointer steps finish within Execute, delays and
 * unmet conditions finish from a routine on the host, and the pop finishes from a tween callback.
 */
#include "tutorial/TutorialSteps.h"

#include "platform/base/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "tutorial/ITutorialArrow.h"
#include "tutorial/TutorialCamera.h"

namespace {
constexpr const char* kAlreadyExecute = "Already execute";

// Throws if the host is gone, since without it no routine could run and the step would never
// complete.
engine::Component& HostOf(const engine::Ref<engine::Component>& host) {
    engine::Component* c = host.Get();
    if (!c) throw engine::InvalidOperationException("The tutorial that runs this step is gone");
    return *c;
}
} // namespace

void ActionStep::Execute() {
    if (_action) _action();
    _completed = true;
}

void DelayStep::Execute() {
    if (_executing) throw engine::InvalidOperationException(kAlreadyExecute);
    _executing = true;
    HostOf(_host).StartRoutine(Wait());
}

engine::Routine DelayStep::Wait() {
    co_await engine::RealSeconds(_duration);
    _executing = false;
    _completed = true;
}

void WaitConditionStep::Execute() {
    if (_condition && _condition->Completed()) {
        _completed = true;
        return;
    }
    HostOf(_host).StartRoutine(Wait());
}

engine::Routine WaitConditionStep::Wait() {
    // A missing condition counts as met, so it cannot hold up the script.
    co_await engine::Until([this] { return !_condition || _condition->Completed(); });
    _completed = true;
}

ShowObjectStep::ShowObjectStep(TutorialCamera* camera, std::string trigger)
    : _camera(camera), _trigger(std::move(trigger)) {}

void ShowObjectStep::Execute() {
    if (TutorialCamera* camera = _camera.Get()) camera->Show(_trigger);
    _completed = true;
}

OpenObjectStep::OpenObjectStep(engine::SceneObject* gameObject, float openDuration)
    : _gameObject(gameObject), _openDuration(openDuration) {}

OpenObjectStep::~OpenObjectStep() { *_alive = false; }

void OpenObjectStep::Execute() {
    if (_tweener.IsActive()) throw engine::InvalidOperationException(kAlreadyExecute);
    engine::SceneObject* target = _gameObject.Get();
    if (!target) {
        // Nothing left to show: the script goes on rather than waiting for good.
        _completed = true;
        return;
    }
    engine::Transform& t = target->transform();
    // Read before the scale is zeroed, since both halves of the pop are measured from it: a base
    // of 2 grows to 2.4, then returns to 2.
    const glm::vec3 baseScale = t.localScale();
    target->SetActive(true);
    t.SetLocalScale(glm::vec3(0.f));
    // Destroying the step frees the flag this weak pointer watches, so a tween that ends later
    // finds it expired and leaves the step alone.
    std::weak_ptr<bool> alive = _alive;
    _tweener = engine::Tweens::Scale(t, baseScale * kOvershoot, _openDuration * 0.5f).OnComplete([this, alive, baseScale] {
        if (!alive.expired()) Shrink(baseScale);
    });
}

void OpenObjectStep::Shrink(glm::vec3 baseScale) {
    if (engine::SceneObject* target = _gameObject.Get())
        engine::Tweens::Scale(target->transform(), baseScale, _openDuration * 0.5f);
    _completed = true;
}

void PointerStep::Execute() {
    // A target destroyed since the script was built reads as null here, which hides the arrows.
    for (ITutorialArrow* arrow : _pointers)
        if (arrow) arrow->SetTarget(_target.Get());
    _completed = true;
}
