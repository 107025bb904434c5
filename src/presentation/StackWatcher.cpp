/*
 * Turns a stack's Added and Removed events into one StackChanged call, subscribing on enable and
 * unsubscribing on disable.
 */
#include "presentation/StackWatcher.h"

#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

void StackWatcher::ReflectStack(engine::Fields& f) { f("_stack", _stack); }

void StackWatcher::OnEnable() { Listen(true); }
void StackWatcher::OnDisable() { Listen(false); }

void StackWatcher::Listen(bool on) {
    if (on == _listening) return;
    // _listening stays false without a stack, so a later enable can still subscribe once one is
    // set.
    if (on && !_stack) return;
    if (on) {
        _stack->Added.Subscribe(this, &StackWatcher::OnChanged);
        _stack->Removed.Subscribe(this, &StackWatcher::OnChanged);
    } else if (_stack) {
        _stack->Added.Unsubscribe(this, &StackWatcher::OnChanged);
        _stack->Removed.Unsubscribe(this, &StackWatcher::OnChanged);
    }
    _listening = on;
}
