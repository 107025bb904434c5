/*
 * Switches its own object off once the zone is unlocked, either on waking or through the zone's
 * Unlocked event; without a zone it stays as it is.
 */
#include "levels/WayBarrier.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "unlocking/BuyZonePresenter.h"

void WayBarrier::SetBuyZone(BuyZonePresenter* zone) { _buyZone = zone; }

void WayBarrier::OnWake() {
    BuyZonePresenter* zone = _buyZone.Get();
    if (!zone) return;
    if (zone->IsUnlocked()) {
        object().SetActive(false);
        // Leaves before subscribing, since an unlocked zone has nothing more to tell.
        return;
    }
    zone->Unlocked.Subscribe(this, &WayBarrier::OnZoneUnlocked);
}

void WayBarrier::OnDestroy() {
    if (BuyZonePresenter* zone = _buyZone.Get()) zone->Unlocked.Unsubscribe(this, &WayBarrier::OnZoneUnlocked);
}

void WayBarrier::OnZoneUnlocked(BuyZonePresenter*) { object().SetActive(false); }

void WayBarrier::Reflect(engine::Fields& f) { f("_buyZone", _buyZone); }
