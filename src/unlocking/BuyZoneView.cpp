/*
 * Shows the amount owed as text, triggers the label's animation and hides the zone's view. Text
 * and animator are each optional: a reference that yields null makes the call do nothing.
 */
#include "unlocking/BuyZoneView.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

void BuyZoneView::Configure(engine::ui::Text* currentCost, engine::Animator* newTextAnimator) {
    _currentCost = currentCost;
    _newTextAnimator = newTextAnimator;
}

void BuyZoneView::RenderCost(int32_t value) {
    if (engine::ui::Text* text = _currentCost.Get()) text->SetText(std::to_string(value));
}

void BuyZoneView::PlayNewText() {
    if (engine::Animator* animator = _newTextAnimator.Get()) animator->SetTrigger(kShowTrigger);
}

// Nothing in this class switches the object on again.
void BuyZoneView::Hide() { object().SetActive(false); }

void BuyZoneView::Reflect(engine::Fields& f) {
    f("_currentCost", _currentCost);
    f("_newTextAnimator", _newTextAnimator);
}
