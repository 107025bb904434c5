#pragma once
// The graveyard button: every step the player stands on it, the graves container tries to clear,
// so the first moment the graveyard can be cleared, it is.

#include "core/Trigger.h"
#include "graveyard/GravesContainer.h"
#include "player/PlayerInteraction.h"

class ButtonUpdateGraveyard : public Trigger<PlayerInteraction> {
public:
    void Reflect(engine::Fields& f) {
        Trigger<PlayerInteraction>::Reflect(f);
        f("_gravesContainer", _gravesContainer);
    }
    void Configure(GravesContainer* container) { _gravesContainer = container; }

protected:
    void OnStay(PlayerInteraction*) override {
        if (GravesContainer* container = _gravesContainer.Get()) container->TryClear();
    }

private:
    engine::Ref<GravesContainer> _gravesContainer;
};
