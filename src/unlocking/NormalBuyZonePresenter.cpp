/*
 * Supplies the buy zone's two hooks: one runs on the loaded model and can pay off its whole cost,
 * the other makes a payment step from the player's money.
 */
#include "unlocking/NormalBuyZonePresenter.h"

#include "platform/data/Fields.h"
#include "unlocking/BuyZone.h"

void NormalBuyZonePresenter::OnBuyZoneLoaded(Kestrum::Model::BuyZone& buyZone) {
    // A zone whose cost is already zero is left alone, so its unlock is not repeated on a later
    // load.
    if (!_alwaysUnlocked || buyZone.CurrentCost() <= 0) return;
    // Counts as bought now: the first-time unlock, with its effects.
    buyZone.ReduceCost(buyZone.CurrentCost());
    buyZone.Save();
}

void NormalBuyZonePresenter::BuyFrame(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder) {
    PayStep(buyZone, moneyHolder, _reduceValue);
}

void NormalBuyZonePresenter::Reflect(engine::Fields& f) {
    BuyZonePresenter::Reflect(f);
    f("_alwaysUnlocked", _alwaysUnlocked);
    f("_reduceValue", _reduceValue);
}
