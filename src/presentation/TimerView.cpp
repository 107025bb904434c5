/*
 * Binds a fill image and its transparency group to a countdown's four events. Init subscribes, and
 * from then on the handlers drive the alpha and the fill; a start stores the full time that later
 * updates divide by. OnDisable moves the binding to _tempTimer, where the next OnEnable picks it
 * up.
 */
#include "presentation/TimerView.h"

#include "platform/data/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "stacks/StackInteractableZones.h"

void TimerView::Reflect(engine::Fields& f) {
    f("_interactableZone", _interactableZone);
    f("_timerCanvasGroup", _timerCanvasGroup);
    f("_timerImage", _timerImage);
    f("_fadeDuration", _fadeDuration);
}

void TimerView::OnEnable() {
    // A fade left running from before the view went off would make it visible again.
    _fadeTweener.Kill();
    if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(0.f);
    // The remembered timer goes before the zone's, so one handed in through Init survives
    // switching the view off and on.
    if (_tempTimer)
        Init(*_tempTimer);
    else if (TimerStackInteractableZone* zone = _interactableZone.Get())
        Init(zone->Timer());
}

void TimerView::OnDisable() {
    if (!_timer) return;
    _timer->Started.Unsubscribe(this, &TimerView::OnStarted);
    _timer->Updated.Unsubscribe(this, &TimerView::OnUpdated);
    _timer->Stopped.Unsubscribe(this, &TimerView::OnStopped);
    _timer->Completed.Unsubscribe(this, &TimerView::OnCompleted);
    _tempTimer = _timer;
    _timer.Reset();
}

void TimerView::Init(Kestrum::Model::ITimer& timer) {
    if (_timer) return;
    _timer = &timer;
    _timer->Started.Subscribe(this, &TimerView::OnStarted);
    _timer->Updated.Subscribe(this, &TimerView::OnUpdated);
    _timer->Stopped.Subscribe(this, &TimerView::OnStopped);
    _timer->Completed.Subscribe(this, &TimerView::OnCompleted);
}

void TimerView::OnStarted(float fullTime) {
    _fadeTweener.Kill();
    FadeTo(1.f);
    _fullTime = fullTime;
}

// The argument counts up: 1 out of a full time of 4 gives a fill of 0.25.
void TimerView::OnUpdated(float elapsedTime) {
    // A countdown of length 0 is complete on its first tick.
    SetFill(_fullTime > 0.f ? elapsedTime / _fullTime : 1.f);
}

void TimerView::OnStopped() {
    // FadeTo overwrites the handle, so a fade-in not killed first would go on setting the alpha
    // against the fade-out.
    _fadeTweener.Kill();
    SetFill(0.f);
    FadeTo(0.f);
}

void TimerView::OnCompleted() {
    // A fade-in still running is kept: the next countdown usually starts on this same frame.
    if (!_fadeTweener.IsActive()) FadeTo(0.f);
    SetFill(0.f);
}

void TimerView::FadeTo(float alpha) {
    engine::ui::Group* group = _timerCanvasGroup.Get();
    if (!group) return;
    _fadeTweener = engine::Tweens::Fade(
        *group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, _fadeDuration);
}

void TimerView::SetFill(float amount) {
    if (engine::ui::Image* image = _timerImage.Get()) image->SetFillAmount(amount);
}

// Binds nothing by itself: the zone is read in the next OnEnable, and only if no timer is
// remembered.
void TimerView::Configure(engine::ui::Group* group, engine::ui::Image* image, float fadeDuration, TimerStackInteractableZone* zone) {
    _timerCanvasGroup = group;
    _timerImage = image;
    _fadeDuration = fadeDuration;
    _interactableZone = zone;
}
