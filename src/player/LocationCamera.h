#pragma once
// The shot of one location. While the player is in its location it is the rig's resting shot
// (priority 10); elsewhere it steps back (0) for the shot of the location the player entered, and
// the brain blends from one to the other. Each location's shot has its own distance and angle, so a
// wide graveyard is seen from higher up than the shop floor.
//
// The shot follows `_focus`, a point this component keeps over the player but inside the
// location's ground (`_boundsMin` ... `_boundsMax`, in x and z): at a location's edge the view stops
// instead of sliding out over the void. Shots that game code shows (a bought area, a locked zone)
// come in at 100 and are untouched by this.
//
// The focus moves in OnTick: after the physics steps moved the player and before the brain reads
// the shot late in the frame, whichever was created first.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/Location.h"

class PlayerCurrentLocation;

namespace engine {
class Fields;
class VirtualCamera;
} // namespace engine

class LocationCamera : public engine::Component {
public:
    static constexpr int kActivePriority = 10;

    ::Location location() const { return _location; }
    bool IsActive() const;

    void Configure(::Location location, PlayerCurrentLocation* currentLocation, engine::VirtualCamera* camera,
                   engine::SceneObject* target, engine::SceneObject* focus, glm::vec2 boundsMin, glm::vec2 boundsMax);

    // Finds the shot on its own object unless one was named.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    void OnEnteredLocation(::Location location);
    void MoveFocus();

    ::Location _location = ::Location::Shop;
    engine::Ref<PlayerCurrentLocation> _currentLocation;
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::SceneObject> _target; // the player
    engine::Ref<engine::SceneObject> _focus;  // what the shot follows
    glm::vec2 _boundsMin{-1000.f};            // x, z
    glm::vec2 _boundsMax{1000.f};             // x, z
    engine::Ref<PlayerCurrentLocation> _listeningTo;
};
