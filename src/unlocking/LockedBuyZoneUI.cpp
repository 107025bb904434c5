/*
 * Lists a locked zone's rules as rows on a panel that fades in when the player enters the trigger
 * volume and out on leaving. The rows are created once, at start, from the rules the zone has at
 * that moment, so rules set on it later get no row. The fader is made at wake, and both trigger
 * handlers depend on it.
 */
#include "unlocking/LockedBuyZoneUI.h"

#include "money/MoneyHolderTrigger.h"
#include "platform/data/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Rect.h"
#include "unlocking/LockedBuyZonePresenter.h"
#include "unlocking/UnlockRuleView.h"

void LockedBuyZoneUI::Configure(LockedBuyZonePresenter* buyZone, engine::ui::Group* canvasGroup,
                                engine::Template<UnlockRuleView> viewTemplate, engine::SceneObject* viewContainer,
                                MoneyHolderTrigger* trigger) {
    _buyZone = buyZone;
    _canvasGroup = canvasGroup;
    _viewTemplate = viewTemplate;
    _viewContainer = viewContainer;
    _trigger = trigger;
}

// Has to precede the subscriptions in OnEnable, because the handlers use _fade without checking
// it.
void LockedBuyZoneUI::OnWake() { _fade.emplace(_canvasGroup.Get()); }

void LockedBuyZoneUI::OnEnable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Subscribe(this, &LockedBuyZoneUI::OnPlayerEnter);
        trigger->Exit.Subscribe(this, &LockedBuyZoneUI::OnPlayerExit);
    }
}

void LockedBuyZoneUI::OnDisable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Unsubscribe(this, &LockedBuyZoneUI::OnPlayerEnter);
        trigger->Exit.Unsubscribe(this, &LockedBuyZoneUI::OnPlayerExit);
    }
}

void LockedBuyZoneUI::OnStart() {
    // Hides the panel until the first fade in, even when there is no zone or template to build
    // rows from.
    if (engine::ui::Group* group = _canvasGroup.Get()) group->SetAlpha(0.f);
    LockedBuyZonePresenter* zone = _buyZone.Get();
    if (!zone || !_viewTemplate) return;
    float y = 0.f;
    for (UnlockRule* rule : zone->UnlockRules()) {
        UnlockRuleView* row = engine::Instantiate(_viewTemplate, _viewContainer.Get());
        // One under the other, in the rules' order.
        if (engine::ui::Rect* rect = row->GetComponent<engine::ui::Rect>()) {
            // Keeps the template's x and replaces only y: rows 40 high land at 0, -40 and -80. A
            // row without a Rect takes up no height.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            y -= rect->sizeDelta().y;
        }
        row->Render(rule);
    }
}

void LockedBuyZoneUI::OnPlayerEnter(MoneyHolder*) {
    LockedBuyZonePresenter* zone = _buyZone.Get();
    // Checked on entry only: if the rules come to hold while the player is inside, the panel stays
    // until the exit.
    if (zone && !zone->CanUnlock()) _fade->Fade(1.f, kFadeDuration);
}

// Also once the zone has become available meanwhile: the panel never stays up.
void LockedBuyZoneUI::OnPlayerExit(MoneyHolder*) { _fade->Fade(0.f, kFadeDuration); }

void LockedBuyZoneUI::Reflect(engine::Fields& f) {
    f("_buyZone", _buyZone);
    f("_canvasGroup", _canvasGroup);
    f("_viewTemplate", _viewTemplate);
    f("_viewContainer", _viewContainer);
    f("_trigger", _trigger);
}
