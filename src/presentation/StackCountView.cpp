/*
 * Shows a stack's count as text and ties the label's visibility to a trigger volume. Render only
 * sets the text, through the virtual Format. Entering cancels a pending hide and fades in, while
 * leaving starts a delayed routine that fades out. _listeningTo records the trigger actually
 * subscribed to, which keeps Enable and Disable paired.
 */
#include "presentation/StackCountView.h"

#include "platform/data/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

void StackCountView::Reflect(engine::Fields& f) {
    f("_trigger", _trigger);
    f("_capacityText", _capacityText);
    f("_canvasGroup", _canvasGroup);
}

void StackCountView::Configure(Trigger<MoneyHolder>* trigger, engine::ui::Text* text, engine::ui::Group* group) {
    const bool listening = static_cast<bool>(_listeningTo);
    // The handlers come off the old trigger before the fields change, and go onto the new one only
    // if the view was listening before.
    if (listening) Disable();
    _trigger = trigger;
    _capacityText = text;
    _canvasGroup = group;
    if (listening) Enable();
}

std::string StackCountView::Format(int currentCount, int capacity) const {
    return std::to_string(currentCount) + "/" + std::to_string(capacity);
}

std::string StackCountWithoutCapacityView::Format(int currentCount, int) const { return std::to_string(currentCount); }

void StackCountView::Render(int currentCount, int capacity, float) {
    if (engine::ui::Text* text = _capacityText.Get()) text->SetText(Format(currentCount, capacity));
}

void StackCountView::Enable() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0.f);
    if (!_trigger || _listeningTo) return;
    _trigger->Enter.Subscribe(this, &StackCountView::OnPlayerEnter);
    _trigger->Exit.Subscribe(this, &StackCountView::OnPlayerExit);
    _listeningTo = _trigger;
}

void StackCountView::Disable() {
    if (Trigger<MoneyHolder>* t = _listeningTo.Get()) {
        t->Enter.Unsubscribe(this, &StackCountView::OnPlayerEnter);
        t->Exit.Unsubscribe(this, &StackCountView::OnPlayerExit);
    }
    _listeningTo.Reset();
}

void StackCountView::OnPlayerEnter(MoneyHolder*) {
    // Otherwise the hide started by an earlier exit would fade the label out while the player
    // stands in the volume.
    StopRoutine(_hideRoutine);
    engine::ui::Group* group = _canvasGroup.Get();
    if (!group) return;
    // Ends a running fade at its target, so the alpha tested next is settled: 1 after a fade-in,
    // which needs nothing more, or 0 after a fade-out.
    engine::Tweens::CompleteAll(*group);
    if (group->alpha() < 1.f) FadeTo(1.f);
}

void StackCountView::OnPlayerExit(MoneyHolder*) {
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideLater());
}

engine::Routine StackCountView::HideLater() {
    co_await engine::Seconds(kHideDelay);
    _hideRoutine = {};
    engine::ui::Group* group = _canvasGroup.Get();
    if (!group) co_return;
    engine::Tweens::CompleteAll(*group);
    if (group->alpha() > 0.f) FadeTo(0.f);
}

void StackCountView::FadeTo(float alpha) {
    // Dereferenced without a check below, so callers must have tested the group first, as both do.
    engine::ui::Group* group = _canvasGroup.Get();
    engine::Tweens::Fade(
        *group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, kFadeDuration);
}
