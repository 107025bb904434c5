#pragma once
// A subsystem the frame loop calls at fixed points of the frame (physics, navigation, tweens, the
// interface, the renderer, the save store). Hooks are empty by default; within a stage, systems run
// in the order they were added.

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Start of the frame: input is read here.
    virtual void BeginFrame() {}
    // Each fixed step, after the components' OnPhysicsTick: the physics world steps and reports.
    virtual void FixedStep(float /*dt*/) {}
    // After the components' OnTick, before routines (navigation agents move here).
    virtual void AfterTick(float /*dt*/) {}
    // After routines, before OnLateTick (tweens advance here).
    virtual void AfterRoutines(float /*dt*/, float /*unscaledDt*/) {}
    // After OnLateTick, before deferred destruction.
    virtual void AfterLateTick(float /*dt*/) {}
    // After deferred destruction: interface layout and pointer, drawing, committing the save.
    virtual void EndFrame() {}
};

} // namespace engine
