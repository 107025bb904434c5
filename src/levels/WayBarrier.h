#pragma once
// Closes a way into a location (or a map area) until its buy zone is bought: a fence piece that
// stands while the zone is locked and goes for good once it is unlocked, paid now or restored at
// start. It blocks the player's body only: characters walk on the navigation mesh, which a
// barrier never cuts, so customers keep their ways while the player waits at the fence.
//
// It is the opposite of OnBuyZoneUnlockActivator and, like it, listens from waking to destruction,
// since it listens while hidden too.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class BuyZonePresenter;

namespace engine {
class Fields;
}

class WayBarrier : public engine::Component {
public:
    void SetBuyZone(BuyZonePresenter* zone);

    // Gone at once when its zone is already unlocked (a barrier made after the purchase).
    void OnWake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);

private:
    void OnZoneUnlocked(BuyZonePresenter*);

    engine::Ref<BuyZonePresenter> _buyZone;
};
