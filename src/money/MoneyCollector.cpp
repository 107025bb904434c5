/*
 * Carries bills from two triggers to the magnet and their value from there into the wallet. Both
 * Stay handlers end in Send, which books the value as in flight before the magnet starts; the
 * magnet's Attracted event later brings a value to OnAttracted, which lands it and raises
 * Collected.
 */
#include "money/MoneyCollector.h"

#include "money/Dollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyMagnit.h"
#include "money/MoneyTriggers.h"
#include "platform/data/Fields.h"

// Call it while disabled: Listen subscribes to the sources set at enabling and unsubscribes from
// those set at disabling, so both must be the same.
void MoneyCollector::Configure(MoneyMagnit* magnit, MoneyHolder* moneyHolder, MoneyTrigger* trigger,
                               MoneyZoneTrigger* moneyZoneTrigger) {
    _magnit = magnit;
    _moneyHolder = moneyHolder;
    _trigger = trigger;
    _moneyZoneTrigger = moneyZoneTrigger;
}

void MoneyCollector::OnEnable() { Listen(true); }
void MoneyCollector::OnDisable() { Listen(false); }

void MoneyCollector::Listen(bool on) {
    if (MoneyTrigger* trigger = _trigger.Get()) {
        if (on)
            trigger->Stay.Subscribe(this, &MoneyCollector::OnDollarStay);
        else
            trigger->Stay.Unsubscribe(this, &MoneyCollector::OnDollarStay);
    }
    if (MoneyZoneTrigger* trigger = _moneyZoneTrigger.Get()) {
        if (on)
            trigger->Stay.Subscribe(this, &MoneyCollector::OnZoneStay);
        else
            trigger->Stay.Unsubscribe(this, &MoneyCollector::OnZoneStay);
    }
    if (MoneyMagnit* magnit = _magnit.Get()) {
        if (on)
            magnit->Attracted.Subscribe(this, &MoneyCollector::OnAttracted);
        else
            magnit->Attracted.Unsubscribe(this, &MoneyCollector::OnAttracted);
    }
}

void MoneyCollector::OnDollarStay(DroppableDollar* dollar) {
    MoneyMagnit* magnit = _magnit.Get();
    // Both checks come before Take, which throws for a bill that is not ready and would mark it
    // taken with no magnet to receive it.
    if (!magnit || !dollar->CanTake()) return;
    Send(magnit, dollar->Take());
}

void MoneyCollector::OnZoneStay(MoneyZone* zone) {
    MoneyMagnit* magnit = _magnit.Get();
    if (!magnit) return;
    // A pile of 12 gives 5 bills in this call, a pile of 3 gives 3; the count is read again before
    // each Remove.
    for (int32_t i = 0; i < kBillsPerStep && zone->Dollars() > 0; ++i) Send(magnit, zone->Remove());
}

void MoneyCollector::Send(MoneyMagnit* magnit, Dollar* dollar) {
    // Saved as in flight in the same frame the pile saved its lower count.
    if (MoneyHolder* holder = _moneyHolder.Get(); holder && dollar) holder->AddMoneyInFlight(dollar->Value());
    // A null bill books nothing above and is ignored by Attract.
    magnit->Attract(dollar);
}

void MoneyCollector::OnAttracted(int32_t value) {
    // A bill authored with no value adds nothing rather than failing in the wallet.
    if (MoneyHolder* holder = _moneyHolder.Get(); holder && value > 0) holder->AddLandedMoney(value);
    // Raised even when the wallet is missing or the value is 0.
    Collected.Raise(value);
}

void MoneyCollector::Reflect(engine::Fields& f) {
    f("_magnit", _magnit);
    f("_moneyHolder", _moneyHolder);
    f("_trigger", _trigger);
    f("_moneyZoneTrigger", _moneyZoneTrigger);
}
