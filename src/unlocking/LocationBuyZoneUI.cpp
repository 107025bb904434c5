/*
 * Switches the location canvas on when the locked zone becomes available, learning this from the
 * zone's event or from a check at start. Nothing here switches the canvas off again.
 */
#include "unlocking/LocationBuyZoneUI.h"

#include "platform/data/Fields.h"
#include "platform/ui/Canvas.h"
#include "unlocking/LockedBuyZonePresenter.h"

void LocationBuyZoneUI::Configure(engine::ui::Canvas* locationCanvas, LockedBuyZonePresenter* buyZone) {
    _locationCanvas = locationCanvas;
    _buyZone = buyZone;
}

void LocationBuyZoneUI::OnEnable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get()) zone->Aviabled.Subscribe(this, &LocationBuyZoneUI::ShowLocation);
}

void LocationBuyZoneUI::OnDisable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get())
        zone->Aviabled.Unsubscribe(this, &LocationBuyZoneUI::ShowLocation);
}

// Covers a zone that raised Aviabled while being enabled, before this object had subscribed. If
// both paths run, the second merely enables the canvas again.
void LocationBuyZoneUI::OnStart() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get(); zone && zone->CanUnlock()) ShowLocation();
}

void LocationBuyZoneUI::ShowLocation() {
    if (engine::ui::Canvas* canvas = _locationCanvas.Get()) canvas->SetEnabled(true);
}

void LocationBuyZoneUI::Reflect(engine::Fields& f) {
    f("_locationCanvas", _locationCanvas);
    f("_buyZone", _buyZone);
}
