#pragma once
// The last state of a customer: walk to the level's exit point, say goodbye (Left, which the
// spawner uses to forget it) and go. A level without an exit point sends the customer off where it
// stands, once saying so on stderr.

#include "ai/State.h"
#include "platform/scene/Ref.h"

class AIMovement;
class Customer;

class LeaveState : public State {
public:
    void OnWake() override;
    void OnEnable() override;
    void Reflect(engine::Fields& f);
    void Configure(Customer* parent, AIMovement* movement);

protected:
    engine::Ref<Customer> _parent;
    engine::Ref<AIMovement> _movement;

private:
    void Gone();
};
