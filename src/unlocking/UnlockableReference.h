#pragma once
// Unlocks a station: a fresh copy of its template under the buy zone, growing in from nothing over
// a second (also when restoring, so a loaded level's stations arrive the same way), with the unlock
// effect one unit above it when it was just paid for. Station lists hear of each copy through
// Unlocked.
//
// The component Unlocked carries is the first component of the template's root, so a station's
// template lists its own component (the Conveyor, the CashDesk...) first.

#include "core/UnlockedEventSource.h"
#include "platform/data/Template.h"
#include "unlocking/UnlockableObject.h"

namespace engine {
class ParticleEffect;
}

class UnlockableReference : public UnlockableObject, public UnlockedEventSource {
public:
    static constexpr float kGrowDuration = 1.f;
    static constexpr float kEffectHeight = 1.f;

    engine::SceneObject* Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) override;

    void Reflect(engine::Fields& f);
    void Configure(engine::Template<engine::Component> stationTemplate,
                   engine::Template<engine::ParticleEffect> unlockEffect);

private:
    engine::Template<engine::Component> _template;
    engine::Template<engine::ParticleEffect> _unlockEffect;
};
