/*
 * Plays a list of camera shots one after another, by raising each camera's priority, waiting, and
 * releasing it before the next is raised. Show only starts the routine, so its caller does not
 * wait for the shots.
 */
#include "unlocking/MapZoneCamera.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Fields.h"

void MapZoneCamera::SetCameras(std::vector<engine::VirtualCamera*> cameras) {
    _cameras.assign(cameras.begin(), cameras.end());
}

void MapZoneCamera::Show() { StartRoutine(ShowRoutine()); }

engine::Routine MapZoneCamera::ShowRoutine() {
    for (size_t i = 0; i < _cameras.size(); ++i) {
        engine::VirtualCamera* camera = _cameras[i].Get();
        // An empty entry costs no time: with three entries and the middle one empty, the shots run
        // from 0 to 3 s and from 3 to 6 s.
        if (!camera) continue;
        camera->SetPriority(engine::VirtualCamera::kShownPriority);
        co_await engine::Seconds(kShotDuration);
        // Read again: the shot may have been destroyed while it was shown.
        if (engine::VirtualCamera* shown = _cameras[i].Get()) shown->SetPriority(engine::VirtualCamera::kReleasedPriority);
    }
}

void MapZoneCamera::Reflect(engine::Fields& f) { f("_cameras", _cameras); }
