#pragma once
// A loose bill on the ground. It may be picked up only once _canTakeDelay has passed since it
// appeared (so a freshly thrown spray is seen before it vanishes into the player), and only once.

#include "money/Dollar.h"
#include "money/DropableItem.h"

class DroppableDollar : public DropableItem {
public:
    bool CanTake() const { return !_taken && _canTake; }
    // Out of physics, marked taken; throws InvalidOperationException when CanTake is false.
    Dollar* Take();

    Dollar* GetDollar() const { return _dollar.Get(); }
    void SetCanTakeDelay(float seconds) { _canTakeDelay = seconds; }

    // Starts the pick-up delay; finds the bill on its own object unless the data named one.
    void OnWake() override;
    void Reflect(engine::Fields& f);

private:
    engine::Routine CanTakeRoutine();

    float _canTakeDelay = 0.f;
    engine::Ref<Dollar> _dollar;
    bool _canTake = false;
    bool _taken = false;
};
