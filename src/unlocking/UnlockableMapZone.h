#pragma once
// A map area revealed by a buy zone: it grows in from nothing; bought just now, its camera shots
// present it.

#include <string>

#include "platform/scene/Ref.h"
#include "unlocking/UnlockableObject.h"

class MapZoneCamera;

class UnlockableMapZone : public UnlockableObject {
public:
    // Returns the area's root.
    engine::SceneObject* Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) override;

    // Finds the camera on its own object unless the data named one.
    void OnWake() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::SceneObject* mapRoot, float unlockDuration = 1.f);

private:
    engine::Ref<engine::SceneObject> _mapRoot;
    float _unlockDuration = 1.f; // seconds
    engine::Ref<MapZoneCamera> _mapZoneCamera;
};
