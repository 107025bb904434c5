#pragma once
// Several map areas revealed in turn by one buy zone: _showDelay apart when bought, on consecutive
// frames when restored at start.

#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "unlocking/UnlockableMapZone.h"

class UnlockableMapZoneList : public UnlockableObject {
public:
    // Starts revealing the areas (the first at once) and returns the list's own object.
    engine::SceneObject* Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) override;

    void Reflect(engine::Fields& f);
    void Configure(std::vector<UnlockableMapZone*> zones, float showDelay = 3.f);

private:
    engine::Routine UnlockRoutine(engine::Ref<engine::SceneObject> parent, bool onLoad, std::string guid);

    float _showDelay = 3.f; // seconds
    std::vector<engine::Ref<UnlockableMapZone>> _mapZones;
};
