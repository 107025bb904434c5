#pragma once
// The last state of a customer: walk to the level's exit point, say goodbye (Left, which the
// spawner uses to forget it) and go. A level without an exit point sends the customer off where it
// stands, saying so once per game on stderr.
//
// Every leaver of the level walks to the same point, and a crowd cannot all stand on it: each
// pushes the others off, and with an exact arrival nobody ever got there (eight customers stood
// round the point for minutes, the spawner at its limit waiting on them). So the walk out ends
// within ExitReach of the point, which one body touching another that stands on it reaches: the
// front of the crowd goes, and the next step up.

#include "ai/State.h"
#include "platform/scene/Ref.h"

class AIMovement;
class Customer;

class LeaveState : public State {
public:
    // How near the exit point a walk out ends, in metres: two of the agent's radii, so a character
    // squeezed against one who stands on the point is out too.
    static float ExitReach(const AIMovement& movement);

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
