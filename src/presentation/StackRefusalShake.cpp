/*
 * Turns a stack's refusal event into a short shake of its pile. Listen is the one place that
 * subscribes and unsubscribes, with _listening keeping the two paired; enabling, disabling and
 * Configure all go through it.
 */
#include "presentation/StackRefusalShake.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPresenter.h"

void StackRefusalShake::Reflect(engine::Fields& f) {
    f("_stack", _stack);
    f("_pile", _pile);
    f("_duration", _duration);
    f("_strength", _strength);
}

void StackRefusalShake::Configure(StackPresenter* stack, engine::SceneObject* pile) {
    // Has to come before _stack changes, since Listen unsubscribes from whatever _stack points to.
    Listen(false);
    _stack = stack;
    _pile = pile;
    if (isActiveAndEnabled()) Listen(true);
}

void StackRefusalShake::OnEnable() { Listen(true); }
void StackRefusalShake::OnDisable() { Listen(false); }

void StackRefusalShake::Listen(bool on) {
    if (on == _listening) return;
    // _listening stays false here, so a later Configure with a stack can still subscribe.
    if (on && !_stack) return;
    if (on)
        _stack->Refused.Subscribe(this, &StackRefusalShake::OnRefused);
    else if (_stack)
        _stack->Refused.Unsubscribe(this, &StackRefusalShake::OnRefused);
    _listening = on;
}

void StackRefusalShake::OnRefused() {
    engine::SceneObject* pile = _pile.Get();
    if (!pile || _shake.IsActive()) return;
    // Sideways only: a shake up and down would look like the pile being bumped, not a "no".
    _shake = engine::Tweens::ShakePosition(pile->transform(), _duration, glm::vec3(_strength, 0.f, 0.f), 12, 0.f,
                                           true);
    ++_shakes;
}
