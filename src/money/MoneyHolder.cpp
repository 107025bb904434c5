#include "money/MoneyHolder.h"

#include "core/Progress.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

void MoneyHolder::OnEnable() {
    _money = std::make_unique<Kestrum::Model::MoneyBalance>();
    _money->Load();
    _money->Changed.Subscribe(this, &MoneyHolder::OnMoneyChanged);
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
