/*
 * Turns game events into pulses and sounds. On enable each component resolves its configured
 * reference and subscribes its handlers to that object; on disable it removes them from the same
 * object. The handlers call the shared Vibrate and, where one is configured, an audio component.
 * Pulse and sound are limited separately, so a missing audio component or a closed sound gate does
 * not hold back the pulse.
 */
#include "feedback/FeedbackHaptics.h"

#include "money/MoneyMagnit.h"
#include "platform/data/Fields.h"
#include "feedback/MoneyAudio.h"
#include "feedback/StackAudio.h"
#include "stacks/StackPresenter.h"
#include "unlocking/BuyZonePresenter.h"

// Each sender remembers what it subscribed to, so that a reference changed while enabled is still
// unsubscribed from the object it was subscribed to.

void BuyZoneHaptic::OnEnable() {
    _listening = _buyZonePresenter.Get();
    if (BuyZonePresenter* zone = _listening.Get()) {
        zone->Unlocking.Subscribe(this, &BuyZoneHaptic::OnUnlocking);
        zone->FirstTimeUnlocked.Subscribe(this, &BuyZoneHaptic::OnFirstTimeUnlocked);
    }
}

void BuyZoneHaptic::OnDisable() {
    if (BuyZonePresenter* zone = _listening.Get()) {
        zone->Unlocking.Unsubscribe(this, &BuyZoneHaptic::OnUnlocking);
        zone->FirstTimeUnlocked.Unsubscribe(this, &BuyZoneHaptic::OnFirstTimeUnlocked);
    }
    // Cleared so that a second disable finds nothing left to unsubscribe.
    _listening = nullptr;
}

void BuyZoneHaptic::OnUnlocking() {
    Vibrate();
    // The money gate drops requests that come too soon: with a step every frame at 60 frames a
    // second and the default 0.1 s delay, about one request in six gets through.
    if (MoneyAudio* audio = _buyZoneAudio.Get()) audio->PlayMoneySound();
}

void BuyZoneHaptic::OnFirstTimeUnlocked(BuyZonePresenter*) {
    if (MoneyAudio* audio = _buyZoneAudio.Get()) audio->PlayBuySound();
}

void BuyZoneHaptic::Reflect(engine::Fields& f) {
    f("_buyZonePresenter", _buyZonePresenter);
    f("_buyZoneAudio", _buyZoneAudio);
}

// Changes only the references: a zone given while enabled is not heard until the next enable, but
// a new audio component is used from the next event on.
void BuyZoneHaptic::Configure(BuyZonePresenter* zone, MoneyAudio* audio) {
    _buyZonePresenter = zone;
    _buyZoneAudio = audio;
}

void MoneyMagnetHaptics::OnEnable() {
    _listening = _moneyMagnet.Get();
    if (MoneyMagnit* magnet = _listening.Get()) magnet->Attracted.Subscribe(this, &MoneyMagnetHaptics::OnAttracted);
}

void MoneyMagnetHaptics::OnDisable() {
    if (MoneyMagnit* magnet = _listening.Get()) magnet->Attracted.Unsubscribe(this, &MoneyMagnetHaptics::OnAttracted);
    _listening = nullptr;
}

// The amount is ignored, so a large bill pulses like a small one.
void MoneyMagnetHaptics::OnAttracted(int32_t) { Vibrate(); }

void MoneyMagnetHaptics::Reflect(engine::Fields& f) { f("_moneyMagnet", _moneyMagnet); }

void MoneyMagnetHaptics::Configure(MoneyMagnit* magnet) { _moneyMagnet = magnet; }

void StackHaptics::OnEnable() {
    _listening = _playerStackPresenter.Get();
    if (StackPresenter* stack = _listening.Get()) {
        stack->Added.Subscribe(this, &StackHaptics::OnAdded);
        stack->Removed.Subscribe(this, &StackHaptics::OnRemoved);
    }
}

void StackHaptics::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) {
        stack->Added.Unsubscribe(this, &StackHaptics::OnAdded);
        stack->Removed.Unsubscribe(this, &StackHaptics::OnRemoved);
    }
    _listening = nullptr;
}

void StackHaptics::OnAdded(Stackable*) {
    // Three items landing in one frame give one pulse but three sound requests.
    Vibrate();
    if (StackAudio* audio = _stackAudio.Get()) audio->PlayAddToStackSound();
}

void StackHaptics::OnRemoved(Stackable*) {
    Vibrate();
    if (StackAudio* audio = _stackAudio.Get()) audio->PlayRemoveFromStackSound();
}

void StackHaptics::Reflect(engine::Fields& f) {
    f("_playerStackPresenter", _playerStackPresenter);
    f("_stackAudio", _stackAudio);
}

void StackHaptics::Configure(StackPresenter* playerStack, StackAudio* audio) {
    _playerStackPresenter = playerStack;
    _stackAudio = audio;
}
