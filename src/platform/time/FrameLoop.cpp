#include "platform/time/FrameLoop.h"

#include <algorithm>

#include "platform/base/Errors.h"

namespace engine {

void FrameLoop::RemoveSystem(FrameSystem* system) { std::erase(_systems, system); }

void FrameLoop::Frame(float unscaledDt, double realNow) {
    // Objects destroyed at once by any hook, routine or callback are freed when the frame is over.
    Scene::BusyScope busy(_scene);
    _clock.BeginFrame(unscaledDt, realNow);
    // Waits begun anywhere in this frame count from this frame's readings.
    _scene.routines().SetNow(_clock.time(), _clock.realtimeSinceStartup(), _clock.frameCount());
    for (FrameSystem* s : _systems) s->BeginFrame();

    const int steps = _clock.TakeFixedSteps();
    const float fixedDt = _clock.fixedDeltaTime();
    for (int i = 0; i < steps; ++i) {
        _clock.EnterFixedStep();
        _scene.FlushStarts();
        _scene.PhysicsTick(fixedDt);
        for (FrameSystem* s : _systems) s->FixedStep(fixedDt);
        _clock.LeaveFixedStep();
    }

    const float dt = _clock.deltaTime();
    _scene.FlushStarts();
    _scene.Tick(dt);
    for (FrameSystem* s : _systems) s->AfterTick(dt);
    _scene.routines().Run();
    for (FrameSystem* s : _systems) s->AfterRoutines(dt, _clock.unscaledDeltaTime());
    _scene.LateTick(dt);
    for (FrameSystem* s : _systems) s->AfterLateTick(dt);
    _scene.EndOfFrame();
    for (FrameSystem* s : _systems) s->EndFrame();

    if (errors::Strict() && errors::HasPendingFailures()) throw StrictModeFailure(errors::TakePendingFailures());
}

} // namespace engine
