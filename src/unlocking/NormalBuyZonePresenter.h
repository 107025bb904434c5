#pragma once
// A zone that can be bought at any time. An always-unlocked one pays itself off when it starts.

#include "unlocking/BuyZonePresenter.h"

class NormalBuyZonePresenter : public BuyZonePresenter {
public:
    void SetAlwaysUnlocked(bool always) { _alwaysUnlocked = always; }
    int32_t LastStep() const { return _reduceValue; }
    void Reflect(engine::Fields& f);

protected:
    void OnBuyZoneLoaded(Kestrum::Model::BuyZone& buyZone) override;
    void BuyFrame(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder) override;

    bool _alwaysUnlocked = false;
    int32_t _reduceValue = 1; // the last payment step
};
