/*
 * Binds a row to one rule at a time and rewrites its text whenever the rule's counter updates.
 * Rendering and enabling can come in either order: both go through Listen, whose flag keeps the
 * row to a single subscription.
 */
#include "unlocking/UnlockRuleView.h"

#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "unlocking/IntProgressView.h"
#include "unlocking/UnlockRule.h"

void UnlockRuleView::Configure(engine::ui::Text* value, engine::ui::Image* icon) {
    _value = value;
    _icon = icon;
}

void UnlockRuleView::Render(UnlockRule* rule) {
    // Must come before _rule is replaced, because Listen removes the row from whichever rule is
    // current.
    Listen(false);
    _rule = rule;
    if (!rule) return;
    if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(rule->Icon());
    // A disabled row only remembers the rule and fills its text; OnEnable subscribes it later.
    if (isActiveAndEnabled()) Listen(true);
    Refresh();
}

void UnlockRuleView::OnEnable() {
    if (!_rule) return;
    Listen(true);
    Refresh();
}

void UnlockRuleView::OnDisable() { Listen(false); }

void UnlockRuleView::Listen(bool on) {
    if (!_rule || on == _listening) return;
    if (on)
        _rule->AddUpdateListener(this, &UnlockRuleView::Refresh);
    else
        _rule->RemoveUpdateListener(this, &UnlockRuleView::Refresh);
    _listening = on;
}

// At 3 of 5 the text is "3/5"; at 5 or more it is kMetText.
void UnlockRuleView::Refresh() {
    engine::ui::Text* text = _value.Get();
    if (!text || !_rule) return;
    const int32_t current = _rule->CurrentProgress();
    const int32_t target = _rule->TargetProgress();
    text->SetText(current >= target ? std::string(kMetText) : IntProgressView::Format("{0}/{1}", current, target));
}

void UnlockRuleView::Reflect(engine::Fields& f) {
    f("_value", _value);
    f("_icon", _icon);
    f("_rule", _rule);
}
