#pragma once
// Keeps a newly placed object's navigation obstacle off for its first moments: off when it wakes,
// on EnableDelay seconds after it starts. A station that grows in where a character stands does
// not cut the mesh from under its feet at once; the carve follows once it has settled.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
class NavObstacle;
} // namespace engine

class NavMeshObstacleSetup : public engine::Component {
public:
    static constexpr float EnableDelay = 2.f; // seconds

    void OnWake() override;
    void OnStart() override;
    void Reflect(engine::Fields&) {}

private:
    engine::Routine EnableLater();

    engine::Ref<engine::NavObstacle> _obstacle;
};
