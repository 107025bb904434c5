#pragma once
// Volumes that report stack owners. With an enable delay the volume starts switched off (everyone
// inside is reported as leaving) and switches itself on after that many seconds of game time.

#include "core/Trigger.h"
#include "platform/routines/Routine.h"
#include "stacks/StackPresenter.h"

namespace engine {
class Fields;
}

class StackPresenterTrigger : public Trigger<StackPresenter> {
public:
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void SetEnableDelay(float seconds) { _enableDelay = seconds; }

protected:
    float _enableDelay = 0.f;

private:
    engine::Routine EnableLater();
};

// Reacts to the player only: it sits on the layer that only the player's collider reaches.
class PlayerStackPresenterTrigger : public StackPresenterTrigger {
public:
    std::string Layer() const override { return "PlayerTrigger"; }
};
