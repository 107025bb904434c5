/*
 * Keeps its own object inactive until the zone raises Unlocked, then activates it. The check at
 * wake comes first, because a zone that is already unlocked needs no listener.
 */
#include "unlocking/OnBuyZoneUnlockActivator.h"

#include "platform/data/Fields.h"
#include "unlocking/BuyZonePresenter.h"

void OnBuyZoneUnlockActivator::OnWake() {
    BuyZonePresenter* zone = _buyZone.Get();
    // Waking as the zone is already unlocked (made after the purchase) shows at once.
    if (zone && zone->IsUnlocked()) return;
    object().SetActive(false);
    if (zone) zone->Unlocked.Subscribe(this, &OnBuyZoneUnlockActivator::OnZoneUnlocked);
}

// Unsubscribes here and not on disable, because hiding the object at wake disables this component,
// and the event must still reach it then.
void OnBuyZoneUnlockActivator::OnDestroy() {
    if (BuyZonePresenter* zone = _buyZone.Get())
        zone->Unlocked.Unsubscribe(this, &OnBuyZoneUnlockActivator::OnZoneUnlocked);
}

void OnBuyZoneUnlockActivator::OnZoneUnlocked(BuyZonePresenter*) { object().SetActive(true); }

void OnBuyZoneUnlockActivator::Reflect(engine::Fields& f) { f("_buyZone", _buyZone); }
