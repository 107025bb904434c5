#pragma once
// A buy zone on the floor. While the player stands still inside it, money flows from the wallet
// into the zone a little every frame; when nothing is owed any more the zone hides, switches its
// volume off and unlocks its content. What is owed survives restarts, so a zone can be paid over
// several visits.
//
// Start-up: at wake it takes its zone state from the shared table (BuyZone::GetZone); when enabled
// it listens to its volume and its state; when it starts it loads the record, which unlocks the
// content again (onLoad true) if it was paid before.
//
// Paying: the player must stand still for 0.75 s after entering (or after walking), then every
// frame one payment step (BuyFrame) moves about frame time x 1.5 x the price, at least 1, never
// more than is owed or than the wallet holds. The record is saved after every step that took
// money, in the same frame as the wallet, so a crash while paying never loses what was paid; and
// again when the player leaves.

#include <cstdint>
#include <memory>

#include "core/GUIDObject.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class BuyZoneView;
class MoneyHolder;
class MoneyHolderTrigger;
class PlayerMovement;
class UnlockableObject;

namespace Kestrum::Model {
class BuyZone;
}

class BuyZonePresenter : public GUIDObject {
public:
    static constexpr float kStandStillDelay = 0.75f; // seconds
    static constexpr float kPriceShareASecond = 1.5f;

    engine::Event<BuyZonePresenter*> FirstTimeUnlocked; // paid now (not restored)
    engine::Event<BuyZonePresenter*> Unlocked;          // paid now or restored
    engine::Event<> Unlocking;                          // after each payment step

    int32_t TotalCost() const { return _totalCost; }
    UnlockableObject* GetUnlockableObject() const { return _unlockable.Get(); }
    Kestrum::Model::BuyZone* Zone() const { return _buyZone.get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsPaying() const;

    // Fires the new-zone label's "Show".
    void PlayNewText();

    // Throws InvalidOperationException for an empty GUID: it would be every unnamed zone's key.
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    // A switched-off zone ignores the player: a payment under way stops, and the record is saved.
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    // Set-up from code (level data sets the same fields).
    void Configure(int32_t totalCost, MoneyHolderTrigger* trigger, BuyZoneView* view, UnlockableObject* unlockable);

protected:
    virtual void OnBuyZoneLoaded(Kestrum::Model::BuyZone& /*buyZone*/) {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    // One payment step.
    virtual void BuyFrame(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder) = 0;

    // The step both kinds make; remembers the amount in `lastStep`.
    void PayStep(Kestrum::Model::BuyZone& buyZone, MoneyHolder& moneyHolder, int32_t& lastStep);

    int32_t _totalCost = 0;
    engine::Ref<MoneyHolderTrigger> _trigger;
    engine::Ref<BuyZoneView> _view;
    engine::Ref<UnlockableObject> _unlockable;
    std::shared_ptr<Kestrum::Model::BuyZone> _buyZone;
    engine::RoutineHandle _tryBuy;

private:
    void OnPlayerEnter(MoneyHolder* holder);
    void OnPlayerExit(MoneyHolder* holder);
    void OnZoneUnlocked(bool onLoad);
    void OnCostUpdated(int32_t currentCost);
    void StopBuying();
    void Pay(MoneyHolder& holder);
    engine::Routine TryBuy(engine::Ref<MoneyHolder> holder, engine::Ref<PlayerMovement> movement);

    bool _listening = false;
    bool _isUnlocked = false;
};
