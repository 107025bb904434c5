#pragma once
// Keeps groups of buy zones hidden until a rule holds. Hidden zones are shrunk to nothing and their
// presenters switched off, so they ignore the player; when the pair's rule holds they are switched
// on and grow in over a second, playing the new-zone label as they arrive. Every update of a rule
// replays this for each pair whose rule holds (zones already shown stay at full size and play the
// label again).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class BuyZonePresenter;
class UnlockRule;

namespace engine {
class Fields;
}

class UnlockZoneRule : public engine::Component {
public:
    static constexpr float kGrowDuration = 1.f;

    struct Pair {
        std::vector<engine::Ref<BuyZonePresenter>> _zones;
        UnlockRule* _unlockRule = nullptr;

        template <class F> void Reflect(F& f) {
            f("_zones", _zones);
            f("_unlockRule", _unlockRule);
        }
    };

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    void SetPairs(std::vector<Pair> pairs) { _pairs = std::move(pairs); }

private:
    void OnRuleUpdated();
    static void Show(BuyZonePresenter& zone);

    std::vector<Pair> _pairs;
    bool _listening = false;
};
