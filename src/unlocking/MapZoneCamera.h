#pragma once
// Presents a newly revealed map area: its shots, in order, each shown for 3 s (priority 100, then
// back to 0). Empty entries are skipped.

#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
class VirtualCamera;
} // namespace engine

class MapZoneCamera : public engine::Component {
public:
    static constexpr float kShotDuration = 3.f;

    void Show();

    void Reflect(engine::Fields& f);
    void SetCameras(std::vector<engine::VirtualCamera*> cameras);

private:
    engine::Routine ShowRoutine();

    std::vector<engine::Ref<engine::VirtualCamera>> _cameras;
};
