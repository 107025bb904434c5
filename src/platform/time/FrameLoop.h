#pragma once
// One frame of the game:
//   input -> zero or more fixed steps (starts, OnPhysicsTick, physics) -> starts -> OnTick ->
//   navigation -> routines -> tweens -> OnLateTick -> deferred destruction -> interface, draw, save.
// A hook that throws is reported and the frame goes on; in strict mode the frame then ends with a
// StrictModeFailure so tests fail loudly.

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameSystem.h"

namespace engine {

class FrameLoop {
public:
    FrameLoop(Scene& scene, Clock& clock) : _scene(scene), _clock(clock) {}

    void AddSystem(FrameSystem* system) { _systems.push_back(system); }
    void RemoveSystem(FrameSystem* system);

    // Run one frame of `unscaledDt` wall seconds; `realNow` is the wall clock since start.
    void Frame(float unscaledDt, double realNow);

    Scene& scene() { return _scene; }
    Clock& clock() { return _clock; }

private:
    Scene& _scene;
    Clock& _clock;
    std::vector<FrameSystem*> _systems;
};

} // namespace engine
