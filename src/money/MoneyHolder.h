#pragma once
// The player's wallet. It owns the balance record, saves it after every change, and counts every
// unit ever collected in a lifetime counter. A volume that finds a MoneyHolder has found the player.
//
// AddMoney, in this order: the balance grows and BalanceChanged is raised (and the balance saved),
// then the lifetime counter grows (its Updated is raised) and is saved. Listeners of BalanceChanged
// therefore see the new balance before the counter moves.

#include <cstdint>
#include <memory>

#include "money/MoneyBalance.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

class IntProgress;

namespace engine {
class Fields;
}

class MoneyHolder : public engine::Component {
public:
    engine::Event<int32_t> BalanceChanged; // the new balance

    bool HasMoney() const { return Value() > 0; }
    int32_t Value() const { return _money ? _money->Value() : 0; }
    // Both throw ArgumentOutOfRangeException("value") for 0 or less, and InvalidOperationException
    // before the wallet was first enabled (it has no balance yet).
    void AddMoney(int32_t value);
    void SpendMoney(int32_t value);

    IntProgress* TotalMoneyProgress() const { return _totalMoneyProgress; }
    void SetTotalMoneyProgress(IntProgress* progress) { _totalMoneyProgress = progress; }

    // A fresh balance, loaded from the store, each time it is enabled; saved once more when disabled.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnMoneyChanged();
    Kestrum::Model::MoneyBalance& Balance() const;

    IntProgress* _totalMoneyProgress = nullptr;
    std::unique_ptr<Kestrum::Model::MoneyBalance> _money;
};
