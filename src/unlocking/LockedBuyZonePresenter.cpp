/*
 * Puts a set of rules in front of the payment of a buy zone. On enabling, the zone either
 * announces itself at once or listens to its rules until they all hold; each payment frame checks
 * them again.
 */
#include "unlocking/LockedBuyZonePresenter.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "unlocking/UnlockRule.h"

bool LockedBuyZonePresenter::CanUnlock() const {
    return std::all_of(_unlockRules.begin(), _unlockRules.end(),
                       [](const UnlockRule* rule) { return !rule || rule->CanUnlock(); });
}

void LockedBuyZonePresenter::OnEnabled() {
    if (CanUnlock()) {
        PlayNewText();
        Aviabled.Raise();
        return;
    }
    ListenToRules(true);
}

// Rules are assets that outlive every zone: whatever happened meanwhile, a zone that goes away
// leaves no listener behind on them.
void LockedBuyZonePresenter::OnDisabled() { ListenToRules(false); }

void LockedBuyZonePresenter::OnRuleUpdated() {
    // One rule's update is not enough: with two rules, the first to be met returns here and
    // listening goes on for the second.
    if (!CanUnlock()) return;
    PlayNewText();
    Aviabled.Raise();
    FirstTimeAviabled.Raise();
    // Later rule updates then raise nothing more.
    ListenToRules(false);
}

void LockedBuyZonePresenter::ListenToRules(bool on) {
    // Makes repeated calls harmless, as when the zone is disabled after OnRuleUpdated has already
    // stopped listening.
    if (on == _listeningToRules) return;
    for (UnlockRule* rule : _unlockRules) {
        if (!rule) continue;
        if (on)
            rule->AddUpdateListener(this, &LockedBuyZonePresenter::OnRuleUpdated);
        else
            rule->RemoveUpdateListener(this, &LockedBuyZonePresenter::OnRuleUpdated);
    }
    _listeningToRules = on;
}

void LockedBuyZonePresenter::BuyFrame(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder) {
    // The payment routine keeps running while the rules fail, so a player already standing inside
    // starts paying once they hold, without having to re-enter.
    if (!CanUnlock()) return;
    PayStep(buyZone, moneyHolder, _reduceValue);
}

void LockedBuyZonePresenter::Reflect(engine::Fields& f) {
    BuyZonePresenter::Reflect(f);
    f("_unlockRules", _unlockRules);
    f("_reduceValue", _reduceValue);
}
