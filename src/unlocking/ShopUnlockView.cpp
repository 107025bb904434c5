/*
 * Fires the model's open trigger on whichever comes first: an unlocker found unlocked at enable,
 * its Unlocked event, or a direct call to OnUnlocked. The _active flag turns later calls into
 * no-ops, so these routes may overlap.
 */
#include "unlocking/ShopUnlockView.h"

#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "unlocking/ShopUnlocker.h"

int32_t ShopUnlockView::Open() {
    static const int32_t id = engine::Animator::StringToHash("Open");
    return id;
}

void ShopUnlockView::OnUnlocked() {
    if (_active) return;
    if (engine::Animator* animator = _modelAnimator.Get()) animator->SetTrigger(Open());
    // Set even without an animator, so one assigned later is not triggered.
    _active = true;
}

void ShopUnlockView::OnEnable() {
    ShopUnlocker* unlocker = _shopUnlocker.Get();
    if (!unlocker) return;
    if (unlocker->IsUnlocked()) {
        OnUnlocked();
        return;
    }
    // Remembered separately so that OnDisable unsubscribes from this unlocker even if Configure
    // has named another.
    _listening = unlocker;
    unlocker->Unlocked.Subscribe(this, &ShopUnlockView::OnUnlocked);
}

void ShopUnlockView::OnDisable() {
    if (ShopUnlocker* unlocker = _listening.Get()) unlocker->Unlocked.Unsubscribe(this, &ShopUnlockView::OnUnlocked);
    _listening.Reset();
}

void ShopUnlockView::Reflect(engine::Fields& f) {
    f("_shopUnlocker", _shopUnlocker);
    f("_modelAnimator", _modelAnimator);
}

void ShopUnlockView::Configure(ShopUnlocker* shopUnlocker, engine::Animator* modelAnimator) {
    _shopUnlocker = shopUnlocker;
    _modelAnimator = modelAnimator;
}
