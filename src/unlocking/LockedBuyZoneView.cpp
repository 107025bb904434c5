/*
 * Swaps a lock picture for the price canvas, either when the presenter raises Aviabled or at start
 * if CanUnlock already holds. Waking settles which presenter is used, because enabling subscribes
 * to it and starting queries it. The swap goes one way: nothing here puts the lock back.
 */
#include "unlocking/LockedBuyZoneView.h"

#include "platform/data/Fields.h"
#include "unlocking/LockedBuyZonePresenter.h"

void LockedBuyZoneView::Configure(engine::SceneObject* viewCanvas, engine::Component* lockImage,
                                  LockedBuyZonePresenter* buyZone) {
    _viewCanvas = viewCanvas;
    _lockImage = lockImage;
    _buyZone = buyZone;
}

void LockedBuyZoneView::OnWake() {
    // The view usually sits below the presenter, so that hiding it leaves the presenter alone.
    if (!_buyZone) _buyZone = object().GetComponentInParent<LockedBuyZonePresenter>();
}

void LockedBuyZoneView::OnEnable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get()) zone->Aviabled.Subscribe(this, &LockedBuyZoneView::ShowAvailable);
}

void LockedBuyZoneView::OnDisable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get())
        zone->Aviabled.Unsubscribe(this, &LockedBuyZoneView::ShowAvailable);
}

// Covers a zone whose condition held before this view subscribed, when no further event need come.
void LockedBuyZoneView::OnStart() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get(); zone && zone->CanUnlock()) ShowAvailable();
}

// Sets both states outright, so running from start and again from the event changes nothing more.
// An empty reference skips only its own half.
void LockedBuyZoneView::ShowAvailable() {
    if (engine::SceneObject* canvas = _viewCanvas.Get()) canvas->SetActive(true);
    if (engine::Component* lock = _lockImage.Get()) lock->SetEnabled(false);
}

void LockedBuyZoneView::Reflect(engine::Fields& f) {
    BuyZoneView::Reflect(f);
    f("_viewCanvas", _viewCanvas);
    f("_lockImage", _lockImage);
    f("_buyZone", _buyZone);
}
