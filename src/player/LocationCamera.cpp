/*
 * Raises its virtual camera's priority when the player's location matches its own and lowers it
 * when it does not. That happens on the tracker's event and once on enable, while the focus point
 * is moved on every tick, active location or not. The two halves are independent: without a
 * tracker the focus still follows the target.
 */
#include "player/LocationCamera.h"

#include <algorithm>

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerCurrentLocation.h"

void LocationCamera::Configure(::Location location, PlayerCurrentLocation* currentLocation,
                               engine::VirtualCamera* camera, engine::SceneObject* target, engine::SceneObject* focus,
                               glm::vec2 boundsMin, glm::vec2 boundsMax) {
    _location = location;
    _currentLocation = currentLocation;
    _camera = camera;
    _target = target;
    _focus = focus;
    _boundsMin = boundsMin;
    _boundsMax = boundsMax;
}

bool LocationCamera::IsActive() const {
    const PlayerCurrentLocation* tracker = _currentLocation.Get();
    return tracker && tracker->Location() == _location;
}

void LocationCamera::OnWake() {
    if (!_camera) _camera = GetComponent<engine::VirtualCamera>();
}

void LocationCamera::OnEnable() {
    if (PlayerCurrentLocation* tracker = _currentLocation.Get()) {
        tracker->EnteredLocation.Subscribe(this, &LocationCamera::OnEnteredLocation);
        // Remembered apart from _currentLocation, so OnDisable leaves the tracker that was really
        // subscribed to even if Configure has named another since.
        _listeningTo = tracker;
        // The event tells only of changes, so the present location is applied by hand; otherwise
        // the camera would keep its old priority until the player next crossed a border.
        OnEnteredLocation(tracker->Location());
    }
    // Places the focus now instead of at the first tick.
    MoveFocus();
}

void LocationCamera::OnDisable() {
    if (PlayerCurrentLocation* tracker = _listeningTo.Get())
        tracker->EnteredLocation.Unsubscribe(this, &LocationCamera::OnEnteredLocation);
    _listeningTo = nullptr;
}

void LocationCamera::OnTick(float) { MoveFocus(); }

void LocationCamera::OnEnteredLocation(::Location location) {
    engine::VirtualCamera* camera = _camera.Get();
    if (!camera) return;
    const int priority = location == _location ? kActivePriority : engine::VirtualCamera::kReleasedPriority;
    // Setting the same priority again would count as a fresh activation and win ties it should not.
    if (camera->priority() != priority) camera->SetPriority(priority);
}

void LocationCamera::MoveFocus() {
    engine::SceneObject* target = _target.Get();
    engine::SceneObject* focus = _focus.Get();
    if (!target || !focus) return;
    const glm::vec3 at = target->transform().position();
    // The bounds' y is world z, and height passes through unclamped. With bounds (-5, -5) to (5,
    // 5), a target at (7, 1, 3) puts the focus at (5, 1, 3). Each minimum must not exceed its
    // maximum, as std::clamp requires.
    focus->transform().SetPosition({std::clamp(at.x, _boundsMin.x, _boundsMax.x), at.y,
                                    std::clamp(at.z, _boundsMin.y, _boundsMax.y)});
}

void LocationCamera::Reflect(engine::Fields& f) {
    f("_location", _location);
    f("_currentLocation", _currentLocation);
    f("_camera", _camera);
    f("_target", _target);
    f("_focus", _focus);
    f("_boundsMin", _boundsMin);
    f("_boundsMax", _boundsMax);
}
