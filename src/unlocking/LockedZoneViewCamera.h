#pragma once
// Shows a locked zone the moment it becomes purchasable during play: after _beforeDelay seconds its
// shot takes the view for 4 s (priority 100, then back to 0).

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LockedBuyZonePresenter;

namespace engine {
class Fields;
class VirtualCamera;
} // namespace engine

class LockedZoneViewCamera : public engine::Component {
public:
    static constexpr float kShotDuration = 4.f;

    // Finds the shot on its own object.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    void Configure(LockedBuyZonePresenter* buyZone, float beforeDelay);

private:
    void OnFirstTimeAviabled();
    engine::Routine ShowRoutine();

    engine::Ref<LockedBuyZonePresenter> _buyZone;
    float _beforeDelay = 0.f; // seconds
    engine::Ref<engine::VirtualCamera> _camera;
};
