/*
 * Connects a component to its scene: state changes are recorded in flags here, then the scene,
 * reached through the owning object, updates its lists, runs the hooks and schedules routines.
 * Turning a component on or off calls a hook at once only if it has woken and its object is
 * active; otherwise the flag waits for the activation. Error text is built from the same owner
 * link.
 */
#include "platform/scene/Component.h"

#include "platform/base/Errors.h"
#include "platform/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::scene() const { return _object->scene(); }
const std::string& Component::name() const { return _object->name(); }


void Component::PauseTicks(bool paused) {
    if (_ticksPaused == paused || !(_hooks & kHookTick) || _dead) return;
    // Set first, because ListTicker reads the flag to decide whether to remove or reinsert this
    // component.
    _ticksPaused = paused;
    _object->scene().ListTicker(this);
}

bool Component::IsDestroying() const { return _destroying || _dead || _object->IsDestroying(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _dead) return;
    if (enabled && IsDestroying()) return;
    _enabled = enabled;
    // Not yet woken: the activation that wakes it will see the flag.
    if (!_woken || !_object->activeInHierarchy()) return;
    if (enabled)
        scene().EnableHook(this);
    else
        scene().DisableHook(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        // Starting a routine on an inactive component would leave it running while its owner is off.
        throw InvalidOperationException("Routine couldn't be started because the component '" + Describe() +
                                        "' is inactive");
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && _object) scene().routines().Stop(*this, handle);
    handle = {};
}

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

bool Component::IsRunning(RoutineHandle handle) const { return _object && _object->scene().routines().IsRunning(handle); }

std::string Component::Describe() const {
    std::string out;
    DescribeRoutineOwner(out);
    return out;
}

void Component::DescribeRoutineOwner(std::string& out) const {
    out += errors::TypeName(typeid(*this));
    out += " on '";
    out += _object ? _object->Path() : std::string("?");
    out += "'";
}

void ReportHookError(Component* c, const char* hook) {
    std::string where = c->Describe();
    where += " in ";
    where += hook;
    // current_exception() is empty outside a handler, so this must be called from inside a catch
    // block, as Component::Call does.
    errors::Report(where, std::current_exception());
}

} // namespace engine
