#pragma once
// The model of a place that opens by rule (the shop, the assistant corner): OnUnlocked fires its
// animator's "Open" trigger, once per run. With an unlocker it opens when that unlocks (at once
// when enabled after it did); without one, whoever holds it calls OnUnlocked.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ShopUnlocker;
namespace engine {
class Animator;
class Fields;
} // namespace engine

class ShopUnlockView : public engine::Component {
public:
    // The animator trigger "Open".
    static int32_t Open();

    bool Active() const { return _active; }
    void OnUnlocked();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(ShopUnlocker* shopUnlocker, engine::Animator* modelAnimator);

private:
    engine::Ref<ShopUnlocker> _shopUnlocker;
    engine::Ref<engine::Animator> _modelAnimator;
    bool _active = false; // the open animation has been played
    engine::Ref<ShopUnlocker> _listening;
};
