/*
 * Keeps two saved numbers in step, the balance and the value still flying towards it, and moves
 * value from one to the other as bills land. Enabling loads the balance, settles what an earlier
 * run left in flight, and only then listens to the record, whose changes drive both the
 * announcement and the save.
 */
#include "money/MoneyHolder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Progress.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/store/KeyValueStore.h"

void MoneyHolder::OnEnable() {
    _money = std::make_unique<Kestrum::Model::MoneyBalance>();
    _money->Load();
    CreditUnclaimedInFlight();
    // Subscribed last, so the credit above reaches no handler here; that is why it saves the
    // record itself.
    _money->Changed.Subscribe(this, &MoneyHolder::OnMoneyChanged);
}

void MoneyHolder::CreditUnclaimedInFlight() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    // What is stored beyond this wallet's own flying bills was flying when an earlier game ended.
    const int32_t stored = store->GetInt(InFlightSaveKey, 0);
    if (stored < 0) {
        store->ReportDamaged(InFlightSaveKey, "(money on its way to the wallet) is below 0", "counting it as 0");
        // Replaces the damaged number with this wallet's own total, so the next enable does not
        // meet it again.
        SaveInFlight();
        return;
    }
    // Crediting a damaged value would make money out of nothing, so more than the game could ever
    // have had in flight is refused whole rather than trimmed to a plausible-looking amount.
    if (stored > kMostInFlight) {
        store->ReportDamaged(InFlightSaveKey,
                             "(money on its way to the wallet) is more than can ever be in flight (" +
                                 std::to_string(kMostInFlight) + ")",
                             "crediting nothing");
        SaveInFlight();
        return;
    }
    // With 12 stored and 5 of it this wallet's own, 7 is credited; after a plain disable and
    // enable the two match and nothing is.
    const int32_t unclaimed = stored - _inFlight;
    if (unclaimed <= 0) return;
    _money->Add(unclaimed);
    _money->Save();
    if (_totalMoneyProgress) {
        _totalMoneyProgress->Add(unclaimed);
        _totalMoneyProgress->Save();
    }
    // Without this the next enable would credit the same money again.
    SaveInFlight();
}

void MoneyHolder::AddMoneyInFlight(int32_t value) {
    if (value <= 0) return;
    _inFlight = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(_inFlight) + value, std::numeric_limits<int32_t>::max()));
    SaveInFlight();
}

void MoneyHolder::AddLandedMoney(int32_t value) {
    // The balance throws for such values, so a worthless bill has to stop here.
    if (value <= 0) return;
    // The floor covers a landing larger than the total, which can happen once the total has
    // saturated.
    _inFlight = std::max(0, _inFlight - value);
    SaveInFlight();
    AddMoney(value);
}

void MoneyHolder::SaveInFlight() const {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    // A total of 0 is stored as no key at all, which reads back as the default 0.
    if (_inFlight > 0)
        store->SetInt(InFlightSaveKey, _inFlight);
    else
        store->DeleteKey(InFlightSaveKey);
}

void MoneyHolder::OnDisable() {
    if (!_money) return;
    _money->Changed.Unsubscribe(this, &MoneyHolder::OnMoneyChanged);
    _money->Save();
}

Kestrum::Model::MoneyBalance& MoneyHolder::Balance() const {
    if (!_money) throw engine::InvalidOperationException("The wallet has no balance before it is enabled");
    return *_money;
}

void MoneyHolder::AddMoney(int32_t value) {
    Balance().Add(value);
    if (_totalMoneyProgress) {
        _totalMoneyProgress->Add(value);
        _totalMoneyProgress->Save();
    }
}

void MoneyHolder::SpendMoney(int32_t value) { Balance().Spend(value); }

void MoneyHolder::OnMoneyChanged() {
    BalanceChanged.Raise(_money->Value());
    _money->Save();
}

void MoneyHolder::Reflect(engine::Fields& f) { f("_totalMoneyProgress", _totalMoneyProgress); }
