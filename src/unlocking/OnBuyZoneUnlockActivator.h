#pragma once
// An object hidden until its buy zone is unlocked, whether paid now or restored at start.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class BuyZonePresenter;

namespace engine {
class Fields;
}

class OnBuyZoneUnlockActivator : public engine::Component {
public:
    // Hides its object and starts listening; it listens while hidden, so this is the one place.
    void OnWake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);

    void SetBuyZone(BuyZonePresenter* zone) { _buyZone = zone; }

private:
    void OnZoneUnlocked(BuyZonePresenter*);

    engine::Ref<BuyZonePresenter> _buyZone;
};
