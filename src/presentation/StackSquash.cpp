#include "presentation/StackSquash.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPresenter.h"

void StackSquash::Reflect(engine::Fields& f) {
    f("_stack", _stack);
    f("_target", _target);
    f("_amount", _amount);
    f("_duration", _duration);
}

void StackSquash::OnEnable() { Listen(true); }
void StackSquash::OnDisable() { Listen(false); }

void StackSquash::Listen(bool on) {
    if (on == _listening) return;
    if (on && !_stack) return;
    if (on) {
        _stack->Added.Subscribe(this, &StackSquash::OnChanged);
        _stack->Removed.Subscribe(this, &StackSquash::OnChanged);
    } else if (_stack) {
        _stack->Added.Unsubscribe(this, &StackSquash::OnChanged);
        _stack->Removed.Unsubscribe(this, &StackSquash::OnChanged);
    }
    _listening = on;
}

void StackSquash::OnChanged(Stackable*) {
    engine::SceneObject* target = _target.Get();
    if (!target || _squash.IsActive()) return;
    const glm::vec3 rest = target->transform().localScale();
    // Wider as much as lower, so the pile keeps its bulk; one swing and back, no ringing.
    _squash = engine::Tweens::PunchScale(target->transform(), rest * glm::vec3(_amount, -_amount, _amount), _duration, 1,
                                         0.3f);
    ++_squashes;
}
