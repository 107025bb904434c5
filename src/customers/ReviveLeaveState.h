#pragma once
// The way out of a revived character: on entry it starts throwing its bills (the payer's loose
// bills, after the payer's own delay), walks to the level's exit point and is removed there. It
// pays as it sets off, not when it arrives. Like a customer's, the walk out ends within
// LeaveState::ExitReach of the point, so a crowd of leavers does not hold it off for ever.

#include "ai/State.h"
#include "platform/scene/Ref.h"

class AIMovement;
class MoneyPayer;
class RevivedCustomer;

class ReviveLeaveState : public State {
public:
    void OnWake() override;
    void OnEnable() override;
    void Reflect(engine::Fields& f);
    void Configure(RevivedCustomer* parent, AIMovement* movement, MoneyPayer* moneyPayer);

protected:
    engine::Ref<RevivedCustomer> _parent;
    engine::Ref<AIMovement> _movement;
    engine::Ref<MoneyPayer> _moneyPayer;

private:
    void Gone();
};
