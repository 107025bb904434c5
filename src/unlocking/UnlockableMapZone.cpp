/*
 * Reveals a map area by scaling its root from zero to full size over _unlockDuration. The camera
 * shots start along with the growth and are left out when the unlock comes from loading.
 */
#include "unlocking/UnlockableMapZone.h"

#include "platform/tween/Tweens.h"
#include "unlocking/MapZoneCamera.h"

void UnlockableMapZone::Configure(engine::SceneObject* mapRoot, float unlockDuration) {
    _mapRoot = mapRoot;
    _unlockDuration = unlockDuration;
}

void UnlockableMapZone::OnWake() {
    if (!_mapZoneCamera) _mapZoneCamera = GetComponent<MapZoneCamera>();
}

engine::SceneObject* UnlockableMapZone::Unlock(engine::SceneObject*, bool onLoad, const std::string&) {
    engine::SceneObject* root = _mapRoot.Get();
    // Without a root nothing is revealed, and the shots are not played either.
    if (!root) return nullptr;
    // Scaled to zero before activation, so the area does not appear at full size first.
    root->transform().SetLocalScale(glm::vec3(0.f));
    root->SetActive(true);
    engine::Tweens::Scale(root->transform(), 1.f, _unlockDuration);
    if (!onLoad)
        if (MapZoneCamera* camera = _mapZoneCamera.Get()) camera->Show();
    return root;
}

void UnlockableMapZone::Reflect(engine::Fields& f) {
    UnlockableObject::Reflect(f);
    f("_mapRoot", _mapRoot);
    f("_unlockDuration", _unlockDuration);
    f("_mapZoneCamera", _mapZoneCamera);
}
