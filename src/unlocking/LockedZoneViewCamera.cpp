/*
 * Gives a zone's shot the view for a while by raising a camera's priority and then lowering it.
 * The presenter's FirstTimeAviabled event, followed only while this component is enabled, starts a
 * routine that does the timing.
 */
#include "unlocking/LockedZoneViewCamera.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Fields.h"
#include "unlocking/LockedBuyZonePresenter.h"

void LockedZoneViewCamera::Configure(LockedBuyZonePresenter* buyZone, float beforeDelay) {
    _buyZone = buyZone;
    _beforeDelay = beforeDelay;
}

void LockedZoneViewCamera::OnWake() { _camera = GetComponent<engine::VirtualCamera>(); }

void LockedZoneViewCamera::OnEnable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get())
        zone->FirstTimeAviabled.Subscribe(this, &LockedZoneViewCamera::OnFirstTimeAviabled);
}

void LockedZoneViewCamera::OnDisable() {
    if (LockedBuyZonePresenter* zone = _buyZone.Get())
        zone->FirstTimeAviabled.Unsubscribe(this, &LockedZoneViewCamera::OnFirstTimeAviabled);
}

void LockedZoneViewCamera::OnFirstTimeAviabled() { StartRoutine(ShowRoutine()); }

// With _beforeDelay at 1, the priority goes up 1 s after the event and comes down at 5 s. The
// camera is looked up after each wait, since it may be gone by then.
engine::Routine LockedZoneViewCamera::ShowRoutine() {
    co_await engine::Seconds(_beforeDelay);
    if (engine::VirtualCamera* camera = _camera.Get()) camera->SetPriority(engine::VirtualCamera::kShownPriority);
    co_await engine::Seconds(kShotDuration);
    if (engine::VirtualCamera* camera = _camera.Get()) camera->SetPriority(engine::VirtualCamera::kReleasedPriority);
}

void LockedZoneViewCamera::Reflect(engine::Fields& f) {
    f("_buyZone", _buyZone);
    f("_beforeDelay", _beforeDelay);
}
