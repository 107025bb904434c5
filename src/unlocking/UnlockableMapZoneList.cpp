/*
 * Unlocks several map zones in list order from one purchase, spread over time by a routine. Unlock
 * returns its own object without waiting for the last zone.
 */
#include "unlocking/UnlockableMapZoneList.h"

void UnlockableMapZoneList::Configure(std::vector<UnlockableMapZone*> zones, float showDelay) {
    _mapZones.assign(zones.begin(), zones.end());
    _showDelay = showDelay;
}

engine::SceneObject* UnlockableMapZoneList::Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) {
    StartRoutine(UnlockRoutine(engine::Ref<engine::SceneObject>(parent), onLoad, guid));
    return &object();
}

// Takes the parent as a Ref and the guid by value, because the routine outlives the call that
// passed them.
engine::Routine UnlockableMapZoneList::UnlockRoutine(engine::Ref<engine::SceneObject> parent, bool onLoad,
                                                     std::string guid) {
    for (auto& ref : _mapZones) {
        if (UnlockableMapZone* zone = ref.Get()) zone->Unlock(parent.Get(), onLoad, guid);
        // With a _showDelay of 2, three zones open at 0, 2 and 4 s; on load they follow a frame
        // apart. Empty entries still take their wait.
        if (onLoad)
            co_await engine::NextFrame();
        else
            co_await engine::Seconds(_showDelay);
    }
}

void UnlockableMapZoneList::Reflect(engine::Fields& f) {
    UnlockableObject::Reflect(f);
    f("_showDelay", _showDelay);
    f("_mapZones", _mapZones);
}
