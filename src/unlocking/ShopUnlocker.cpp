/*
 * Keeps a shop's presenter disabled until its rule holds, then leaves the shop open. Check does
 * the work, called on each rule update while enabled and once from OnStart, which covers a rule
 * that already holds and may send no update.
 */
#include "unlocking/ShopUnlocker.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "unlocking/UnlockRule.h"

void ShopUnlocker::OnWake() {
    if (engine::Component* presenter = _shopPresenter.Get()) presenter->SetEnabled(false);
}

void ShopUnlocker::OnEnable() {
    if ((_listeningRule = _unlockRule)) _listeningRule->AddUpdateListener(this, &ShopUnlocker::Check);
}

void ShopUnlocker::OnDisable() {
    if (_listeningRule) _listeningRule->RemoveUpdateListener(this, &ShopUnlocker::Check);
    _listeningRule = nullptr;
}

void ShopUnlocker::OnStart() {
    if (_unlockRule && _unlockRule->CanUnlock()) Check();
}

void ShopUnlocker::Check() {
    // One-way: a rule that stops holding later cannot close the shop again.
    if (_isUnlocked) return;
    _isUnlocked = _unlockRule && _unlockRule->CanUnlock();
    // _isUnlocked is already set when listeners run, but the presenter and button are switched
    // only afterwards.
    if (_isUnlocked) Unlocked.Raise();
    if (engine::Component* presenter = _shopPresenter.Get()) presenter->SetEnabled(_isUnlocked);
    if (engine::SceneObject* button = _shopButton.Get()) button->SetActive(_isUnlocked);
}

void ShopUnlocker::Reflect(engine::Fields& f) {
    f("_shopButton", _shopButton);
    f("_unlockRule", _unlockRule);
    f("_shopPresenter", _shopPresenter);
}

void ShopUnlocker::Configure(engine::SceneObject* shopButton, UnlockRule* unlockRule, engine::Component* shopPresenter) {
    _shopButton = shopButton;
    _unlockRule = unlockRule;
    _shopPresenter = shopPresenter;
}
