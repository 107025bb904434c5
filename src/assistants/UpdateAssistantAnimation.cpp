/*
 * Sets an animator bool when an item is added to the watched stack and clears it after a wait, in
 * one routine per item. The subscription lasts from enable to disable.
 */
#include "assistants/UpdateAssistantAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "stacks/StackPresenter.h"

namespace {
constexpr const char* kIsWork = "isWork";
}

void UpdateAssistantAnimation::OnStart() { FindAnimator(); }

engine::Animator* UpdateAssistantAnimation::FindAnimator() {
    // An item may land before the first frame; the animator is fetched then instead.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.Get();
}

void UpdateAssistantAnimation::OnEnable() {
    // The subscribed stack is kept apart from _updateTable, so OnDisable unsubscribes from that
    // same stack even if SetUpdateTable has set another one in between.
    if ((_listening = _updateTable.Get())) _listening->Added.Subscribe(this, &UpdateAssistantAnimation::OnAdded);
}

void UpdateAssistantAnimation::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) stack->Added.Unsubscribe(this, &UpdateAssistantAnimation::OnAdded);
    _listening.Reset();
}

void UpdateAssistantAnimation::OnAdded(Stackable* /*item*/) { StartRoutine(Work()); }

engine::Routine UpdateAssistantAnimation::Work() {
    if (engine::Animator* animator = FindAnimator()) animator->SetBool(kIsWork, true);
    co_await engine::Seconds(kWorkTime);
    if (engine::Animator* animator = FindAnimator()) animator->SetBool(kIsWork, false);
}

void UpdateAssistantAnimation::Reflect(engine::Fields& f) { f("_updateTable", _updateTable); }
