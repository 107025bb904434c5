#pragma once
// A zone that can be bought only once every one of its rules holds. Aviabled is raised when it
// becomes purchasable, at start included; FirstTimeAviabled only when that happens during play.

#include <vector>

#include "platform/events/Event.h"
#include "unlocking/BuyZonePresenter.h"

class UnlockRule;

class LockedBuyZonePresenter : public BuyZonePresenter {
public:
    engine::Event<> Aviabled;
    engine::Event<> FirstTimeAviabled;

    // True for an empty list.
    bool CanUnlock() const;
    const std::vector<UnlockRule*>& UnlockRules() const { return _unlockRules; }
    void SetUnlockRules(std::vector<UnlockRule*> rules) { _unlockRules = std::move(rules); }
    int32_t LastStep() const { return _reduceValue; }

    void Reflect(engine::Fields& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void BuyFrame(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder) override;

    std::vector<UnlockRule*> _unlockRules;
    int32_t _reduceValue = 1; // the last payment step

private:
    void OnRuleUpdated();
    void ListenToRules(bool on);

    bool _listeningToRules = false;
};
