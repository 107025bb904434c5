/*
 * Runs the delayed switch-on as a routine started after Disable; a zero delay returns before
 * either and leaves the volume untouched.
 */
#include "stacks/StackPresenterTrigger.h"

#include "platform/data/Fields.h"

void StackPresenterTrigger::Reflect(engine::Fields& f) {
    Trigger<StackPresenter>::Reflect(f);
    f("_enableDelay", _enableDelay);
}

void StackPresenterTrigger::OnStart() {
    if (_enableDelay == 0.f) return;
    Disable();
    StartRoutine(EnableLater());
}

engine::Routine StackPresenterTrigger::EnableLater() {
    co_await engine::Seconds(_enableDelay);
    Enable();
}
