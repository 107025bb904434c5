/*
 * Drives a group's alpha through one tween handle: Enable and Disable switch input first and then
 * go through Fade, which kills the running tween before starting the next.
 */
#include "presentation/FadeAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Group.h"

void FadeAnimation::Enable(float duration) {
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
    Fade(1.f, duration);
}

void FadeAnimation::Disable(float duration) {
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    Fade(0.f, duration);
}

void FadeAnimation::Fade(float endValue, float duration) {
    _fadeTweener.Kill();
    engine::ui::Group* group = _canvasGroup.Get();
    if (!group) return;
    _fadeTweener = engine::Tweens::Fade(
        *group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endValue, duration);
}
