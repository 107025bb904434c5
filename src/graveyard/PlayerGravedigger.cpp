/*
 * Switches the player's input off and on in answer to two events of a Gravedigger. The
 * subscriptions last from OnEnable to OnDisable, and both handlers do nothing when there is no
 * input switcher.
 */
#include "graveyard/PlayerGravedigger.h"

#include "graveyard/Gravedigger.h"
#include "platform/data/Fields.h"
#include "player/InputSwither.h"

void PlayerGravedigger::OnEnable() {
    // The assignment inside the condition is intended: it records which digger was subscribed to,
    // so OnDisable unsubscribes from that one even if Configure has since replaced _gravedigger.
    if ((_listening = _gravedigger.Get())) {
        _listening->StartedDigging.Subscribe(this, &PlayerGravedigger::OnStarted);
        _listening->StoppedDigging.Subscribe(this, &PlayerGravedigger::OnStopped);
    }
}

void PlayerGravedigger::OnDisable() {
    if (Gravedigger* digger = _listening.Get()) {
        digger->StartedDigging.Unsubscribe(this, &PlayerGravedigger::OnStarted);
        digger->StoppedDigging.Unsubscribe(this, &PlayerGravedigger::OnStopped);
    }
    _listening.Reset();
}

void PlayerGravedigger::OnStarted() {
    if (InputSwither* input = _inputSwitcher.Get()) input->Disable();
}

void PlayerGravedigger::OnStopped() {
    if (InputSwither* input = _inputSwitcher.Get()) input->Enable();
}

void PlayerGravedigger::Reflect(engine::Fields& f) {
    f("_gravedigger", _gravedigger);
    f("_inputSwitcher", _inputSwitcher);
}

void PlayerGravedigger::Configure(Gravedigger* gravedigger, InputSwither* inputSwitcher) {
    _gravedigger = gravedigger;
    _inputSwitcher = inputSwitcher;
}
