/*
 * Switches the NavObstacle found on waking off, then on again after a delay; without an obstacle
 * the same steps run and change nothing.
 */
#include "levels/NavMeshObstacleSetup.h"

#include "platform/navigation/NavObstacle.h"

void NavMeshObstacleSetup::OnWake() {
    _obstacle = GetComponent<engine::NavObstacle>();
    if (engine::NavObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
}

void NavMeshObstacleSetup::OnStart() { StartRoutine(EnableLater()); }

engine::Routine NavMeshObstacleSetup::EnableLater() {
    co_await engine::Seconds(EnableDelay);
    if (engine::NavObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(true);
}
