#pragma once
// The player's collector: every physics step it takes each loose bill that may be taken and up to
// five bills from each pile it stands on, and hands them to the magnet; each bill the magnet
// absorbs goes into the wallet, then Collected is raised. From take to landing the bill's value is
// saved as the wallet's money in flight (MoneyHolder).

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Dollar;
class DroppableDollar;
class MoneyHolder;
class MoneyMagnit;
class MoneyTrigger;
class MoneyZone;
class MoneyZoneTrigger;

namespace engine {
class Fields;
}

class MoneyCollector : public engine::Component {
public:
    static constexpr int32_t kBillsPerStep = 5; // from one pile, per physics step

    engine::Event<int32_t> Collected; // after the value reached the wallet

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    void Configure(MoneyMagnit* magnit, MoneyHolder* moneyHolder, MoneyTrigger* trigger,
                   MoneyZoneTrigger* moneyZoneTrigger);

private:
    void OnDollarStay(DroppableDollar* dollar);
    void OnZoneStay(MoneyZone* zone);
    void Send(MoneyMagnit* magnit, Dollar* dollar);
    void OnAttracted(int32_t value);
    void Listen(bool on);

    engine::Ref<MoneyMagnit> _magnit;
    engine::Ref<MoneyHolder> _moneyHolder;
    engine::Ref<MoneyTrigger> _trigger;
    engine::Ref<MoneyZoneTrigger> _moneyZoneTrigger;
};
