#include "presentation/StackSquash.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

void StackSquash::Reflect(engine::Fields& f) {
    ReflectStack(f);
    f("_target", _target);
    f("_amount", _amount);
    f("_duration", _duration);
}

void StackSquash::StackChanged() {
    engine::SceneObject* target = _target.Get();
    if (!target || _squash.IsActive()) return;
    const glm::vec3 rest = target->transform().localScale();
    // Wider as much as lower, so the pile keeps its bulk; one swing and back, no ringing.
    _squash = engine::Tweens::PunchScale(target->transform(), rest * glm::vec3(_amount, -_amount, _amount), _duration, 1,
                                         0.3f);
    ++_squashes;
}
