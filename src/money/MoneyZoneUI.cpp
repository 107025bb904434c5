/*
 * Drives a pile's counter from two independent sources. The trigger's Enter and Exit fade the
 * group in and out, while the zone's Changed rewrites the number whether or not it is visible, so
 * the text is already current when the player walks up. Subscriptions last from enable to disable,
 * and the fade made at wake must exist before the first Enter or Exit arrives.
 */
#include "money/MoneyZoneUI.h"

#include <string>

#include "money/MoneyHolderTrigger.h"
#include "money/MoneyZone.h"
#include "platform/data/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

void MoneyZoneUI::Configure(engine::ui::Group* canvasGroup, MoneyHolderTrigger* trigger, MoneyZone* moneyZone,
                            engine::ui::Text* dollarsCount) {
    _canvasGroup = canvasGroup;
    _trigger = trigger;
    _moneyZone = moneyZone;
    _dollarsCount = dollarsCount;
}

void MoneyZoneUI::OnWake() { _fade.emplace(_canvasGroup.Get()); }

void MoneyZoneUI::OnEnable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Subscribe(this, &MoneyZoneUI::OnPlayerEnter);
        trigger->Exit.Subscribe(this, &MoneyZoneUI::OnPlayerExit);
    }
    if (MoneyZone* zone = _moneyZone.Get()) zone->Changed.Subscribe(this, &MoneyZoneUI::Render);
}

void MoneyZoneUI::OnDisable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Unsubscribe(this, &MoneyZoneUI::OnPlayerEnter);
        trigger->Exit.Unsubscribe(this, &MoneyZoneUI::OnPlayerExit);
    }
    if (MoneyZone* zone = _moneyZone.Get()) zone->Changed.Unsubscribe(this, &MoneyZoneUI::Render);
}

void MoneyZoneUI::OnStart() {
    Render();
    // Sets the alpha directly, without a fade, so the counter is hidden from the start.
    if (engine::ui::Group* group = _canvasGroup.Get()) group->SetAlpha(0.f);
}

void MoneyZoneUI::OnPlayerEnter(MoneyHolder*) { _fade->Fade(1.f, kFadeDuration); }
void MoneyZoneUI::OnPlayerExit(MoneyHolder*) { _fade->Fade(0.f, kFadeDuration); }

void MoneyZoneUI::Render() {
    engine::ui::Text* text = _dollarsCount.Get();
    MoneyZone* zone = _moneyZone.Get();
    // Shows the summed value, not the number of bills, despite the text's name: three bills worth
    // 5 each read 15.
    if (text && zone) text->SetText(std::to_string(zone->DollarsValue()));
}

void MoneyZoneUI::Reflect(engine::Fields& f) {
    f("_canvasGroup", _canvasGroup);
    f("_trigger", _trigger);
    f("_moneyZone", _moneyZone);
    f("_dollarsCount", _dollarsCount);
}
