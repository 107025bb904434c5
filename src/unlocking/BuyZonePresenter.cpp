#include "unlocking/BuyZonePresenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/time/Clock.h"
#include "player/PlayerMovement.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZoneView.h"
#include "unlocking/UnlockableObject.h"

using Kestrum::Model::BuyZone;

void BuyZonePresenter::Configure(int32_t totalCost, MoneyHolderTrigger* trigger, BuyZoneView* view,
                                 UnlockableObject* unlockable) {
    _totalCost = totalCost;
    _trigger = trigger;
    _view = view;
    _unlockable = unlockable;
}

void BuyZonePresenter::OnWake() {
    if (_guid.empty())
        throw engine::InvalidOperationException("Buy zone '" + Describe() + "' has no GUID to save its price under");
    _buyZone = BuyZone::GetZone(_totalCost, _guid);
}

void BuyZonePresenter::OnEnable() {
    if (!_buyZone) return; // waking failed and was reported
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Subscribe(this, &BuyZonePresenter::OnPlayerEnter);
        trigger->Exit.Subscribe(this, &BuyZonePresenter::OnPlayerExit);
    }
    _buyZone->Unlocked.Subscribe(this, &BuyZonePresenter::OnZoneUnlocked);
    _buyZone->CostUpdated.Subscribe(this, &BuyZonePresenter::OnCostUpdated);
    _listening = true;
    OnEnabled();
}

void BuyZonePresenter::OnStart() {
    if (!_buyZone) return;
    _buyZone->Load();
    if (BuyZoneView* view = _view.Get()) view->RenderCost(_buyZone->CurrentCost());
    OnBuyZoneLoaded(*_buyZone);
}

void BuyZonePresenter::OnDisable() {
    StopBuying();
    if (!_listening) return;
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Unsubscribe(this, &BuyZonePresenter::OnPlayerEnter);
        trigger->Exit.Unsubscribe(this, &BuyZonePresenter::OnPlayerExit);
    }
    _buyZone->Unlocked.Unsubscribe(this, &BuyZonePresenter::OnZoneUnlocked);
    _buyZone->CostUpdated.Unsubscribe(this, &BuyZonePresenter::OnCostUpdated);
    _listening = false;
    OnDisabled();
}

bool BuyZonePresenter::IsPaying() const { return IsRunning(_tryBuy); }

void BuyZonePresenter::PlayNewText() {
    if (BuyZoneView* view = _view.Get()) view->PlayNewText();
}

void BuyZonePresenter::OnPlayerEnter(MoneyHolder* holder) {
    StopRoutine(_tryBuy);
    // The movement sits with the wallet on the player's character; a wallet without one (a test
    // rig, a future helper) counts as standing still.
    PlayerMovement* movement = holder->object().GetComponent<PlayerMovement>();
    if (!movement) movement = holder->object().root()->GetComponentInChildren<PlayerMovement>();
    _tryBuy = StartRoutine(TryBuy(engine::Ref<MoneyHolder>(holder), engine::Ref<PlayerMovement>(movement)));
    OnEnter();
}

void BuyZonePresenter::OnPlayerExit(MoneyHolder*) {
    StopRoutine(_tryBuy);
    _buyZone->Save();
    OnExit();
}

void BuyZonePresenter::StopBuying() {
    if (!IsRunning(_tryBuy)) return;
    StopRoutine(_tryBuy);
    _buyZone->Save();
}

engine::Routine BuyZonePresenter::TryBuy(engine::Ref<MoneyHolder> holder, engine::Ref<PlayerMovement> movement) {
    co_await engine::NextFrame();
    bool delayed = false;
    while (holder) {
        if (movement && movement->IsMoving()) {
            delayed = false;
            co_await engine::NextFrame();
            continue;
        }
        if (!delayed) {
            co_await engine::Seconds(kStandStillDelay);
            if (!holder) break;
            // Paid even if the player set off during the wait.
            delayed = true;
        }
        Pay(*holder);
        co_await engine::NextFrame();
    }
}

void BuyZonePresenter::Pay(MoneyHolder& holder) {
    const int32_t owedBefore = _buyZone->CurrentCost();
    BuyFrame(*_buyZone, holder);
    if (BuyZoneView* view = _view.Get()) view->RenderCost(_buyZone->CurrentCost());
    // The wallet saved its side of this step; the zone's side goes into the same frame's commit.
    if (_buyZone->CurrentCost() != owedBefore) _buyZone->Save();
}

void BuyZonePresenter::PayStep(BuyZone& buyZone, MoneyHolder& moneyHolder, int32_t& lastStep) {
    if (!moneyHolder.HasMoney() || buyZone.IsUnlocked()) return;
    // The product in float, as frame times are: 0.02 s x 100 x 1.5 comes out as exactly 3, where a
    // double of the same float frame time would truncate to 2. Clamped in double before the
    // conversion, so a large price never overflows the integer.
    const float product = engine::Time::deltaTime() * static_cast<float>(_totalCost) * kPriceShareASecond;
    const double share = std::trunc(static_cast<double>(product));
    int32_t step = static_cast<int32_t>(std::clamp(share, 1.0, static_cast<double>(std::max(1, _totalCost))));
    if (buyZone.CurrentCost() < step) step = buyZone.CurrentCost();
    step = std::clamp(step, 1, moneyHolder.Value());
    lastStep = step;
    buyZone.ReduceCost(step);
    moneyHolder.SpendMoney(step);
    Unlocking.Raise();
}

void BuyZonePresenter::OnZoneUnlocked(bool onLoad) {
    // A zone shared by two presenters, or loaded by both, reports its unlock more than once; the
    // content is unlocked once per presenter.
    if (_isUnlocked) return;
    _isUnlocked = true;
    // The player inside is reported as leaving: the payment stops and the record is saved.
    if (MoneyHolderTrigger* trigger = _trigger.Get()) trigger->Disable();
    if (BuyZoneView* view = _view.Get()) view->Hide();
    if (UnlockableObject* unlockable = _unlockable.Get()) unlockable->Unlock(&object(), onLoad, GUID());
    Unlocked.Raise(this);
    if (!onLoad) FirstTimeUnlocked.Raise(this);
}

void BuyZonePresenter::OnCostUpdated(int32_t currentCost) {
    if (BuyZoneView* view = _view.Get()) view->RenderCost(currentCost);
}

void BuyZonePresenter::Reflect(engine::Fields& f) {
    GUIDObject::Reflect(f);
    // Every zone has a price: 0 or less is bad data, refused at load rather than thrown at wake.
    f("_totalCost", _totalCost, 1, std::numeric_limits<int32_t>::max());
    f("_trigger", _trigger);
    f("_view", _view);
    f("_unlockable", _unlockable);
}
