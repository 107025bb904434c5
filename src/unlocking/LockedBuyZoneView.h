#pragma once
// The look of a locked zone: a lock picture that gives way to the price once the zone can be bought
// (when it becomes available, or at start when it already is).

#include "unlocking/BuyZoneView.h"

class LockedBuyZonePresenter;

class LockedBuyZoneView : public BuyZoneView {
public:
    // Finds the presenter on its own object or above unless the data named one.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(engine::SceneObject* viewCanvas, engine::Component* lockImage, LockedBuyZonePresenter* buyZone);

private:
    // The price canvas on, the lock picture off.
    void ShowAvailable();

    engine::Ref<engine::SceneObject> _viewCanvas; // the price canvas's object, switched on
    engine::Ref<engine::Component> _lockImage; // any renderer: hidden by disabling it
    engine::Ref<LockedBuyZonePresenter> _buyZone;
};
