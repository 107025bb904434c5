#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below; each comment says when.
//
// Order the game relies on (see also Scene):
//  - When its object first becomes active in the hierarchy, each component in order gets OnWake()
//    and, if enabled, OnEnable() (wake A, enable A, wake B, ...). Inactive objects get nothing.
//  - OnStart() runs once, before the first OnTick, at the start of the first update phase that
//    begins after the component was created - never inside the call that created it.
//  - Disabling the component, deactivating its object or destroying it calls OnDisable(), and only
//    after an OnEnable: the two always pair, even when a hook turns its own object off (the
//    components after it then get neither).
//  - Destroy takes effect at the end of the frame: OnDisable, then OnDestroy; then every Ref is empty.
//  - A disabled component gets no ticks and no overlap reports.
//  - Deactivating the object or destroying the component ends its routines.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/routines/Routine.h"
#include "platform/scene/Object.h"

namespace engine {

class Collider;
class SceneObject;
class Scene;
class Transform;

// Which per-frame hooks a component type overrides; the scene only calls those, and the physics
// world delivers overlap reports only to components that override one of the three.
enum HookMask : uint8_t {
    kHookTick = 1,
    kHookLateTick = 2,
    kHookPhysicsTick = 4,
    kHookOverlap = 8,
    kHookOwnTickPauses = 16, // see Component::ownTickPauses
};

class Component : public Object, public RoutineOwner {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *_object; }
    // Inline in SceneObject.h, which every user of a component's object includes.
    inline Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    // Enabling a component that is queued for destruction (or whose object is) does nothing: it
    // is going at the end of the frame and must not start anything new before then.
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;
    bool started() const { return _started; }
    // Queued for destruction (itself, its object or an ancestor) or already gone.
    bool IsDestroying() const;
    // Whether its type overrides any of the overlap hooks.
    bool hearsOverlaps() const { return (_hooks & kHookOverlap) != 0; }
    // A component with nothing to do for a while (a zone with nobody inside) steps out of the
    // tick pass instead of returning from every OnTick; unpaused, it ticks again in its usual
    // place. Its other hooks are unaffected. A change made during the tick pass takes effect when
    // the pass ends.
    void PauseTicks(bool paused);
    bool ticksPaused() const { return _ticksPaused; }
    // Whether the OnTick this component runs is the one of the base that pauses it: a base that
    // pauses its own tick (a zone with nobody inside) names itself `PausesItsTick`, and a subclass
    // with a tick of its own is never paused by it.
    bool ownTickPauses() const { return (_hooks & kHookOwnTickPauses) != 0; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren() const;

    // Routines owned by this component (see platform/routines/Routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle); // clears the handle
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // "Conveyor on 'Shop/CoffinWorkshop'": used in error reports.
    std::string Describe() const;
    void DescribeRoutineOwner(std::string& out) const override;

    // --- Hooks. All empty here; called by the engine. ---
    // Once, when the object first becomes active in the hierarchy.
    virtual void OnWake() {}
    // Each time the component becomes enabled on an active object (after OnWake the first time).
    virtual void OnEnable() {}
    // Once, before the first tick (see above).
    virtual void OnStart() {}
    // Every frame, in creation order, after the fixed steps.
    virtual void OnTick(float /*dt*/) {}
    // Every frame after routines and tweens have run.
    virtual void OnLateTick(float /*dt*/) {}
    // Every fixed step (0.02 s of game time), before the physics world steps.
    virtual void OnPhysicsTick(float /*dt*/) {}
    // Overlap reports after each physics step, for pairs where one collider is a trigger.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    // Whether this component wants the stays of a pair with `other`, asked once when the pair
    // begins: a trigger typed by a component passes over colliders without one, and a pair that no
    // side wants is not reported every step. A listener that joins the object later hears the
    // stays of the pairs that begin after it.
    virtual bool HearsStaysOf(const Collider& /*other*/) const { return true; }
    // When it stops being enabled-and-active (disabled, deactivated or destroyed).
    virtual void OnDisable() {}
    // When destruction takes effect, at the end of the frame; only if it woke.
    virtual void OnDestroy() {}

    // Calls hook `fn` on `c`, reporting (not propagating) what it throws.
    template <class Fn> static void Call(Component* c, const char* hook, Fn&& fn);

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    uint8_t _hooks = 0;
    bool _enabled = true;
    bool _woken = false;
    bool _enableRan = false; // OnEnable ran and its OnDisable has not: the two always pair
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false; // Destroy() called, takes effect at the end of the frame
    bool _dead = false;       // destruction has taken effect
    bool _ticksPaused = false;
    uint32_t _tickOrder = 0; // place in the scene's tick pass, by registration
};

void ReportHookError(Component* c, const char* hook);

template <class Fn> void Component::Call(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        ReportHookError(c, hook);
    }
}

// Per-frame hooks overridden by T, found at compile time: `&T::OnTick` names Component's member
// exactly when no class between Component and T overrides it.
template <class T> constexpr uint8_t HookMaskOf() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnTick), void (Component::*)(float)>) m |= kHookTick;
    if constexpr (requires { typename T::PausesItsTick; }) {
        if constexpr (std::is_same_v<decltype(&T::OnTick), void (T::PausesItsTick::*)(float)>)
            m |= kHookOwnTickPauses;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnLateTick), void (Component::*)(float)>) m |= kHookLateTick;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsTick), void (Component::*)(float)>) m |= kHookPhysicsTick;
    using Report = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnOverlapBegin), Report> ||
                  !std::is_same_v<decltype(&T::OnOverlapStay), Report> ||
                  !std::is_same_v<decltype(&T::OnOverlapEnd), Report>)
        m |= kHookOverlap;
    return m;
}

} // namespace engine

#include "platform/scene/SceneObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return _object->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren() const { return _object->GetComponentInChildren<T>(); }
} // namespace engine
