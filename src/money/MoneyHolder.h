#pragma once
// The player's wallet. It owns the balance record, saves it after every change, and counts every
// unit ever collected in a lifetime counter. A volume that finds a MoneyHolder has found the player.
//
// AddMoney, in this order: the balance grows and BalanceChanged is raised (and the balance saved),
// then the lifetime counter grows (its Updated is raised) and is saved. Listeners of BalanceChanged
// therefore see the new balance before the counter moves.
//
// Money on its way in is saved too. A bill the collector takes from a pile leaves the pile's saved
// count at once but reaches the wallet only when the magnet has absorbed it, most of a second
// later; so the collector adds its value to the wallet's in-flight total, saved under
// "MoneyInFlight" in the same frame, and moves it from there into the balance when it lands (again
// in one frame). The store commits whole frames, so every bill is counted in exactly one saved
// place at every frame's end. Money still in flight when the game ends (quit, crash, or a magnet
// switched off mid-flight) is credited to the balance and the lifetime counter when the next
// wallet is first enabled, without BalanceChanged: like the loaded balance, a view reads it.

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

    static constexpr const char* InFlightSaveKey = "MoneyInFlight";
    // The most a stored in-flight total may hold to be credited. A flight lasts about a second and
    // the collector takes at most 5 bills a physics step, so a real total stays in the hundreds of
    // bills; this leaves room for bills worth far more than the level's 1 and still refuses the
    // damaged values (2147483647) that would otherwise be paid out.
    static constexpr int32_t kMostInFlight = 100000;
    // A bill worth `value` is on its way in: counted and saved as in flight. Values of 0 or less count
    // nothing (such a bill adds nothing when it lands either).
    void AddMoneyInFlight(int32_t value);
    // The bill has landed: out of the in-flight total, into the balance (AddMoney), in one frame.
    void AddLandedMoney(int32_t value);
    int32_t MoneyInFlight() const { return _inFlight; }

    IntProgress* TotalMoneyProgress() const { return _totalMoneyProgress; }
    void SetTotalMoneyProgress(IntProgress* progress) { _totalMoneyProgress = progress; }

    // A fresh balance, loaded from the store, each time it is enabled; saved once more when disabled.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnMoneyChanged();
    void CreditUnclaimedInFlight();
    void SaveInFlight() const;
    Kestrum::Model::MoneyBalance& Balance() const;

    IntProgress* _totalMoneyProgress = nullptr;
    std::unique_ptr<Kestrum::Model::MoneyBalance> _money;
    int32_t _inFlight = 0; // this wallet's bills still flying; kept across disable and enable
};
